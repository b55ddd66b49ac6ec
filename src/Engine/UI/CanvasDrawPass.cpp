#include "Engine/UI/CanvasDrawPass.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/WorldAnchor.h"

#include <algorithm>
#include <imgui.h>

namespace Engine {
namespace {
std::vector<RaycastTarget> previousTargets;
}

void CanvasDrawPass::Reset() { previousTargets.clear(); }

void CanvasDrawPass::Run() {
    EventSystem::Get().Process(std::move(previousTargets));
    std::vector<Canvas*> order = Canvas::all(); // after the events, which may add or remove canvases
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    CanvasDrawPass pass;
    pass.drawList_ = ImGui::GetBackgroundDrawList();
    for (Canvas* canvas : order) {
        if (!canvas->isActiveAndEnabled()) continue; // an event handler may have switched it off
        pass.scale_ = canvas->scaleFactor();
        WalkState state;
        state.parentRect = canvas->rect();
        state.clip = {glm::vec2(0.0f), canvas->screenSize()};
        pass.Walk(canvas->gameObject(), state, *canvas, true);
    }
    for (std::size_t i = 0; i < pass.overlays_.size(); ++i) // overlays may add targets, not overlays
        if (Widget* w = pass.overlays_[i].first.get()) w->DrawOverlay(pass.overlays_[i].second);
    previousTargets = std::move(pass.targets_);
}

void CanvasDrawPass::RequestOverlay(Widget& widget, const DrawContext& ctx) { overlays_.push_back({Ref<Widget>(widget), ctx}); }

void CanvasDrawPass::AddRaycastTarget(GameObject& object, const UIRect& rect) {
    targets_.push_back({Ref<GameObject>(object), rect});
}

void CanvasDrawPass::Walk(GameObject& go, WalkState st, const Canvas& canvas, bool isRoot) {
    if (!go.activeInHierarchy()) return;
    if (!isRoot && go.GetComponent<Canvas>()) return; // a nested canvas draws itself
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        st.alpha *= g->alpha;
        st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
    }
    if (WorldAnchor* anchor = go.GetComponent<WorldAnchor>(); anchor && anchor->enabled())
        if (!anchor->Apply(canvas)) return; // behind the camera or no camera
    UIRect rect = st.parentRect;
    if (!isRoot)
        if (const RectTransform* rt = go.GetComponent<RectTransform>()) rect = rt->Resolve(st.parentRect);
    DrawContext ctx{drawList_, rect.Scaled(scale_), st.clip, st.alpha, scale_, this};

    bool clipsChildren = false;
    for (Widget* w : go.GetComponents<Widget>()) {
        if (!w->enabled()) continue;
        w->Render(ctx);
        if (w->raycastTarget && st.blocksRaycasts) AddRaycastTarget(go, ctx.rect.Intersect(st.clip));
        clipsChildren = clipsChildren || w->clipsChildren();
    }
    st.parentRect = rect;
    if (clipsChildren) {
        st.clip = st.clip.Intersect(ctx.rect);
        drawList_->PushClipRect({st.clip.position.x, st.clip.position.y}, {st.clip.max().x, st.clip.max().y}, true);
    }
    const std::vector<Transform*> children = go.transform().children();
    for (Transform* child : children) Walk(child->gameObject(), st, canvas, false);
    if (clipsChildren) drawList_->PopClipRect();
}

} // namespace Engine
