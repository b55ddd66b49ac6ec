#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Widget.h"

#include <vector>

namespace Engine {

class RectTransform;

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
        float contentScale = 1.0f; // the objects' own scales so far: fonts, borders and corners follow
    };
    void Walk(GameObject& go, WalkState state, const Canvas& canvas, bool isRoot);
    static UIRect Placed(const RectTransform& rt, UIRect rect, float& contentScale);

    ImDrawList* drawList_ = nullptr;
    float scale_ = 1.0f;
    std::vector<RaycastTarget> targets_;
    std::vector<std::pair<Ref<Widget>, DrawContext>> overlays_;
};

} // namespace Engine
