/*
 * Flies the virtual camera and saves pictures, with the object's own active flag as the record of
 * whether the menu is open. OpenMenu hides the rest of the interface, marks the camera as flown
 * and notes its pose; CloseMenu brings the interface back and restores that pose. In between,
 * Update and OnDrag move the same transform. The capturing_ flag spans the time from the start of
 * a capture to its callback and blocks both a second capture and closing.
 */
#include "UI/Modules/SplineCarModules/ScreenshotMenuUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Platform/DesktopOpener.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"
#include "UI/Screenshots.h"

#include <algorithm>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

using Engine::Input;
using Engine::KeyCode;

void SetActive(Engine::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

bool InCinematicMode(const SplineCarUIModule& module) {
    const Logic::MusicalLevelLogic* logic = module.LevelLogic();
    return logic && logic->GameMode() == Constants::CommonConstants::levelArgs_mode_cinematic;
}

} // namespace

void ScreenshotMenuUI::Awake() { gameObject().SetActive(false); }

bool ScreenshotMenuUI::IsOpen() const { return gameObject().activeSelf(); }

void ScreenshotMenuUI::OpenMenu() {
    SplineCarUIModule* m = module.get();
    // Opening twice must do nothing: a second run would overwrite the saved pose with the one the
    // player has flown to.
    if (!m || IsOpen()) return;
    if (Engine::GameObject* share = shareButton.get()) share->SetActive(false);
    Say({});
    m->SetCanRotate(false);
    // From here the phases leave the camera alone, so they do not pull it back while the player
    // moves it.
    m->SetCameraFlown(true);
    SetActive(m->MainUIObj(), false);
    SetActive(m->ControlUIObj(), false);
    SetActive(m->PauseUIObj(), false);
    SetActive(m->orbitalCameraUI.get(), false);
    gameObject().SetActive(true);
    if (Engine::VirtualCamera* vcam = m->VirtualCamera()) {
        camTr = &vcam->transform();
        camStartPos = camTr->position();
        camStartRot = camTr->rotation();
    }
}

void ScreenshotMenuUI::CloseMenu() {
    SplineCarUIModule* m = module.get();
    // Closing waits for a pending capture, since it would bring the hidden interface back before
    // the picture is done.
    if (!m || !IsOpen() || capturing_) return;
    // Cinematic play gets its orbital camera controls back, any other mode the display and the
    // steering.
    if (InCinematicMode(*m)) {
        SetActive(m->orbitalCameraUI.get(), true);
    } else {
        SetActive(m->MainUIObj(), true);
        SetActive(m->ControlUIObj(), true);
    }
    SetActive(m->PauseUIObj(), true);
    gameObject().SetActive(false);
    m->SetCanRotate(true);
    m->SetCameraFlown(false);
    if (Engine::Transform* cam = camTr.get()) cam->SetPositionAndRotation(camStartPos, camStartRot);
}

void ScreenshotMenuUI::Say(const Engine::Phrase& message) {
    if (Engine::Text* label = messageLabel.get()) label->SetPhrase(message);
}

void ScreenshotMenuUI::TakeScreenshot() {
    if (capturing_) return;
    Engine::CanvasGroup* group = menuGroup.get();
    if (group) group->alpha = 0.0f; // the menu stays out of the picture
    // The callback holds a Ref and looks the menu up again, because the menu may be gone by the
    // time it runs.
    Engine::Ref<ScreenshotMenuUI> self = this;
    capturing_ = Screenshots::Take([self](const std::optional<std::filesystem::path>& saved) {
        ScreenshotMenuUI* menu = self.get();
        if (!menu) return;
        menu->capturing_ = false;
        if (Engine::CanvasGroup* g = menu->menuGroup.get()) g->alpha = 1.0f;
        if (!saved) {
            menu->Say({"shots.failed"});
            return;
        }
        menu->lastSavedScreenshotPath_ = saved->string();
        if (Engine::GameObject* share = menu->shareButton.get()) share->SetActive(true);
        menu->Say({"shots.saved", {saved->filename().string()}});
    });
    // With a capture under way the callback shows the menu again; if none started, that is done
    // here at once.
    if (capturing_) return;
    if (group) group->alpha = 1.0f;
    Say({"shots.no_frame"});
}

void ScreenshotMenuUI::ShareLastScreenshot() {
    // Empty until a first picture has been saved, so there is no folder to open yet.
    if (lastSavedScreenshotPath_.empty()) return;
    Engine::DesktopOpener::OpenFolder(std::filesystem::path(lastSavedScreenshotPath_).parent_path());
}

void ScreenshotMenuUI::OnDrag(Engine::PointerEventData& eventData) {
    // Dragging right turns right; dragging up looks up (interface y runs down).
    Turn({eventData.delta.x * sens.x, eventData.delta.y * sens.y});
}

// Yaw about the world's up and pitch about the camera's own right: no roll creeps in.
void ScreenshotMenuUI::Turn(glm::vec2 degrees) {
    Engine::Transform* cam = camTr.get();
    if (!cam || (degrees.x == 0.0f && degrees.y == 0.0f)) return;
    const glm::quat yaw = glm::angleAxis(glm::radians(degrees.x), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(degrees.y), glm::vec3(1, 0, 0));
    // The side of the product decides the axis: yaw on the left turns about the world's up, pitch
    // on the right about the camera's own right. Normalizing keeps rounding errors from adding up
    // over many small turns.
    cam->SetRotation(glm::normalize(yaw * cam->rotation() * pitch));
}

void ScreenshotMenuUI::Update() {
    // Enter and Escape belong to the menu's buttons (its navigation group); Space is the shutter.
    if (Input::GetKeyDown(KeyCode::Space)) TakeScreenshot();
    Engine::Transform* cam = camTr.get();
    if (!cam) return;
    // Real time: the level is paused while the camera flies.
    const float dt = static_cast<float>(Engine::Time::unscaledDeltaTime());
    // Button and axis input are added before the clamp, so both at full give 1 and not 2: 12 units
    // per second with the default speed.
    const float forward = std::clamp(moveF + Input::GetAxis("Vertical"), -1.0f, 1.0f) * moveSpeed;
    const float sideways = std::clamp(moveR + Input::GetAxis("Horizontal"), -1.0f, 1.0f) * moveSpeed;
    cam->SetPosition(cam->position() + cam->forward() * (forward * dt));
    cam->SetPosition(cam->position() + cam->right() * (sideways * dt));
    // The stick gives a rate and is scaled by the frame time; a drag is already a distance and is
    // not.
    Turn(glm::vec2(Input::GetGamepadAxis(Engine::GamepadAxis::RightX), Input::GetGamepadAxis(Engine::GamepadAxis::RightY)) *
         (stickTurnSpeed * dt));
}

} // namespace Korvane::UI::Modules::SplineCarModules
