/*
 * Turns drags, pinches and the wheel into camera movement for the cinematic phase. Update reads
 * the panel's pointers: one changes the phase's angles, two go through Zoom to the module's camera
 * distance. Nothing happens unless both the phase and the panel are alive.
 */
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"

#include "Engine/Math/SmoothDamp.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerEventData.h"
#include "UI/Modules/SplineCarModules/Cinematic.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"
#include "UIUtils/DragPanel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

// fmod keeps the sign of its input, so negative results are shifted up: -30 becomes 330, and 370
// becomes 10.
float Wrap360(float degrees) {
    const float w = std::fmod(degrees, 360.0f);
    return w < 0.0f ? w + 360.0f : w;
}

// Pointer positions as fractions of the window (the module's camera fills it).
glm::vec2 ToViewport(glm::vec2 pixels) {
    // Without an ImGui context the window size is unknown, and the positions stay in pixels.
    if (!ImGui::GetCurrentContext()) return pixels;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x > 0 ? pixels.x / size.x : 0.0f, size.y > 0 ? pixels.y / size.y : 0.0f};
}

} // namespace

// Zero means no earlier distance is known, so the first frame of a new pinch does not jump by the
// gap left from the last one.
void OrbitalCameraUI::OnPointerDown(Engine::PointerEventData&) { lastPointerDistance = 0.0f; }

void OrbitalCameraUI::Start() {
    if (UIUtils::DragPanel* panel = DragPanel.get())
        subscription_ = panel->OnPointerDownEvent.Subscribe([this](Engine::PointerEventData& d) { OnPointerDown(d); });
}

void OrbitalCameraUI::OnDestroy() {
    // The handler captures this object, so it must not outlive it in the panel's event.
    if (UIUtils::DragPanel* panel = DragPanel.get()) panel->OnPointerDownEvent.Unsubscribe(subscription_);
}

void OrbitalCameraUI::Update() {
    const auto state = CinematicState.lock();
    UIUtils::DragPanel* panel = DragPanel.get();
    if (!state || !panel) return;
    // The wheel pinches: a notch up is fingers spreading by a tenth of the screen.
    if (const float wheel = Engine::Input::mouseScrollDelta().y; wheel != 0.0f) Zoom(wheel * kWheelPinch * 2.0f);
    const auto pointers = panel->Pointers();
    if (pointers.size() == 1) {
        // The interface's y runs down; turning follows the screen's upward y.
        const glm::vec3 move(pointers[0].delta.x, -pointers[0].delta.y, 0.0f);
        // smoothDeltaCurr is the damping's own state and has to carry over between frames.
        // Smoothing advances only while exactly one pointer is down.
        const glm::vec3 next = Engine::SmoothDamp::Step(glm::vec3(smoothDelta, 0.0f), move, smoothDeltaCurr, 0.3f,
                                                        static_cast<float>(Engine::Time::deltaTime()));
        smoothDelta = {next.x, next.y};
        state->EulerAngles.x = Wrap360(state->EulerAngles.x - smoothDelta.y);
        state->EulerAngles.y = Wrap360(state->EulerAngles.y - smoothDelta.x);
    } else if (pointers.size() == 2) {
        const float d = glm::length(ToViewport(pointers[0].position) - ToViewport(pointers[1].position));
        // Fingers spreading from 0.40 to 0.45 of the screen give a change of 0.1, which brings a
        // camera at distance 2.0 to 1.9.
        const float change = lastPointerDistance == 0.0f ? 0.0f : (d - lastPointerDistance) * 2.0f;
        lastPointerDistance = d;
        Zoom(change);
    }
}

void OrbitalCameraUI::Zoom(float change) {
    // A positive change moves closer, within the limits 1 and 3.
    currCamDist = std::clamp(currCamDist - change, 1.0f, 3.0f);
    if (SplineCarUIModule* module = Module.get()) module->SetCameraDistance(currCamDist);
}

} // namespace Korvane::UI::Modules::SplineCarModules

