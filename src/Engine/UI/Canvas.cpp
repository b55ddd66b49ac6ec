/*
 * Registers enabled canvases in a shared list and maps their reference units to screen pixels.
 * Every canvas receives OnGUI, but the first call in an ImGui frame runs the draw pass for the
 * whole list and the rest return early.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/UI/CanvasDrawPass.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Engine {
namespace {
std::vector<Canvas*> canvases;
ImGuiContext* lastContext = nullptr;
int lastFrame = -1;
} // namespace

float Canvas::ScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Keeps zero out of the divisions and logarithms here, and out of rect(), which divides by the
    // scale.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean: 3840x1080 against 1920x1080 has logs 1 and 0, so
    // match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

glm::vec2 Canvas::screenSize() const {
    if (ImGui::GetCurrentContext()) {
        const ImVec2 d = ImGui::GetIO().DisplaySize;
        if (d.x > 0 && d.y > 0) return {d.x, d.y};
    }
    return referenceResolution;
}

float Canvas::scaleFactor() const { return ScaleFactor(screenSize(), referenceResolution, matchWidthOrHeight); }

UIRect Canvas::rect() const { return {glm::vec2(0.0f), screenSize() / scaleFactor()}; }

void Canvas::OnEnable() { canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(canvases, this); }

void Canvas::OnDestroy() { std::erase(canvases, this); }

const std::vector<Canvas*>& Canvas::all() { return canvases; }

void Canvas::OnGUI() {
    // The first canvas of an interface frame draws them all, so sorting holds across canvases.
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context) return;
    if (context == lastContext && ImGui::GetFrameCount() == lastFrame) return;
    // Pointer targets kept from another context must not receive this one's events.
    if (context != lastContext) CanvasDrawPass::Reset();
    lastContext = context;
    lastFrame = ImGui::GetFrameCount();
    CanvasDrawPass::Run();
}

} // namespace Engine
