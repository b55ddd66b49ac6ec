#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "SoundUtils/AudioTrackInfo.h"
#include "UI/MenuScreen.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Korvane::Logic {
class StartMenuLogic;
struct RadioPlan;
} // namespace Korvane::Logic

namespace Korvane::UI {

class SelectCharacterUI;
class SelectLevelUI;

// Leads the player through the start menu: car → level → device track list → mode → level start,
// with the track-source panel beside it. Each choice goes into the menu logic's level arguments;
// each move sends the camera's follow target to the next panel of the 3D menu scene, and the
// camera glides after it.
class StartMenuUIModule : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Logic::StartMenuLogic> logic;
    Engine::Ref<Engine::Transform> cameraFollow;
    // The settings panel, shown on the car and level screens only.
    Engine::Ref<Engine::GameObject> settingsUI;
    Engine::Ref<MenuScreen> characterScreen;
    Engine::Ref<MenuScreen> levelsScreen;
    Engine::Ref<MenuScreen> trackSelectMode; // the track source: the device's tracks or your own files
    Engine::Ref<MenuScreen> localTracksScreen;
    Engine::Ref<MenuScreen> fileBrowserScreen; // the other track source: a file or folder of your own
    Engine::Ref<MenuScreen> modeScreen;
    Engine::Ref<SelectCharacterUI> selectCharacterUI;
    Engine::Ref<SelectLevelUI> selectLevelUI;

    void SelectCharacter(const Engine::TemplateRef& characterPrefab);
    void SelectLevel(const Engine::TemplateRef& levelStatePrefab);
    void SelectTrack(const SoundUtils::AudioTrackInfo& data);
    // Tracks back to back instead of one; the mode is chosen next, as for one track.
    void SelectRadio(std::shared_ptr<Logic::RadioPlan> radio, const SoundUtils::AudioTrackInfo& first);
    // Offers the advert, covers the level start with the loading screen and starts the level.
    void SelectMode(const std::string& mode);

    void MoveCameraToCharacterMenu();
    void MoveCameraToLevelsMenu();
    void MoveCameraToTracksMenu();
    void MoveCameraToLocalTracksMenu();
    void MoveCameraToFileBrowser();
    void MoveCameraToModeMenu();
    // One step back, to where the target was before the last move; again from there, one further.
    void MoveCameraToLastPos();

    MenuScreen* CurrentScreen() const { return current_.get(); }
    glm::vec3 LastCameraFollowPos() const { return lastCameraFollowPos; }

    void Start() override;

private:
    struct Stop {
        glm::vec3 position;
        Engine::Ref<MenuScreen> screen;
        bool settingsShown;
    };

    void MoveTo(MenuScreen* screen, bool showSettings);
    void Arrive(MenuScreen* screen, bool showSettings);
    void ShowSettings(bool shown);

    glm::vec3 lastCameraFollowPos{0.0f};
    std::vector<Stop> history_;
    Engine::Ref<MenuScreen> current_;
    bool settingsShown_ = false;
    bool levelStarting_ = false;
};

} // namespace Korvane::UI
