#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Widget.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;

// One interface frame: hands last frame's pointer targets to the event system, then draws every
// canvas (lowest sortingOrder first, then overlays) into ImGui's background draw list.
class CanvasDrawPass {
public:
    static void Run();
    // Forget the targets kept between frames (tests, context changes).
    static void Reset();

    void RequestOverlay(Widget& widget, const DrawContext& ctx);
    void AddRaycastTarget(GameObject& object, const UIRect& rect);

private:
    struct WalkState {
        UIRect parentRect; // reference units
        UIRect clip;       // screen pixels
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    void Walk(GameObject& go, WalkState state, const Canvas& canvas, bool isRoot);

    ImDrawList* drawList_ = nullptr;
    float scale_ = 1.0f;
    std::vector<RaycastTarget> targets_;
    std::vector<std::pair<Ref<Widget>, DrawContext>> overlays_;
};

} // namespace Engine
