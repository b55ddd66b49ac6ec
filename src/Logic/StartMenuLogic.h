#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Logic/LevelArgs.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <any>
#include <memory>
#include <string>

namespace Korvane::Logic {

class StartMenuState;
struct RadioPlan;

// The menu scene's record of the player's choices, handed to the start-menu state at the end.
class StartMenuLogic : public Engine::Component {
public:
    Engine::Ref<StartMenuState> state;

    void SelectCharacter(const Engine::TemplateRef& characterPrefab);
    void SelectLevel(const Engine::TemplateRef& levelStatePrefab);
    // One track: a radio chosen before is dropped.
    void SelectTrack(const SoundUtils::AudioTrackInfo& trackInfo);
    // Tracks back to back, beginning with `first` (the plan's first track).
    void SelectRadio(std::shared_ptr<RadioPlan> radio, const SoundUtils::AudioTrackInfo& first);
    void SelectMode(const std::string& modeName);
    void StartConfiguratedLevel();
    void AddOrUpdateLevelArgs(const std::string& key, std::any value);

    const LevelArgs& GetLevelArgs() const { return *levelArgs; }
    void Start() override;

private:
    LevelArgsPtr levelArgs = std::make_shared<LevelArgs>();
};

} // namespace Korvane::Logic
