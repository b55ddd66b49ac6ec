#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/EventHandlers.h"
#include "UI/Modules/SplineCarModules/IScreenshotMenu.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace Engine

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The screenshot mode the pause menu opens: the level stays paused, the interface hides and the
// player flies the camera (WASD or arrows and the left stick move, a mouse drag and the right stick
// turn), takes pictures (Space, or Enter and the pad's south button on "Take picture") and opens
// their folder; Escape or the pad's east button goes back to the pause menu.
class ScreenshotMenuUI : public Engine::Component, public IScreenshotMenu, public Engine::IDragHandler {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SplineCarUIModule> module;
    glm::vec2 sens{0.25f, 0.25f}; // degrees per pixel of drag
    float moveSpeed = 12.0f;      // units per second at full input
    float stickTurnSpeed = 90.0f; // degrees per second at full right stick
    Engine::Ref<Engine::GameObject> shareButton;
    Engine::Ref<Engine::CanvasGroup> menuGroup; // this menu's interface, hidden in the pictures
    Engine::Ref<Engine::Text> messageLabel;

    const std::string& lastSavedScreenshotPath() const { return lastSavedScreenshotPath_; }

    void OpenMenu() override;
    void CloseMenu();
    void TakeScreenshot();
    void ShareLastScreenshot();
    void MoveForward(float f) { moveF = f; }
    void MoveRight(float f) { moveR = f; }
    void OnDrag(Engine::PointerEventData& eventData) override;
    bool IsOpen() const;

    void Awake() override;
    void Update() override;

private:
    void Turn(glm::vec2 degrees);
    void Say(const Engine::Phrase& message);

    std::string lastSavedScreenshotPath_;
    glm::vec3 camStartPos{0.0f};
    glm::quat camStartRot{1, 0, 0, 0};
    Engine::Ref<Engine::Transform> camTr;
    float moveF = 0.0f, moveR = 0.0f;
    bool capturing_ = false;
};

} // namespace Korvane::UI::Modules::SplineCarModules
