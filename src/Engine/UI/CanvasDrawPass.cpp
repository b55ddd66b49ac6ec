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
    EventSystem::Get().Process(previousTargets);
    static std::vector<Canvas*> order;
    order.assign(Canvas::all().begin(), Canvas::all().end()); // after the events, which may add or remove canvases
    // A stable insertion sort: few canvases, and no scratch buffer as std::stable_sort would take.
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && order[j - 1]->sortingOrder > order[j]->sortingOrder; --j) std::swap(order[j - 1], order[j]);
    CanvasDrawPass pass;
    pass.targets_ = std::move(previousTargets); // the older buffer, reused
    pass.targets_.clear();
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

// The object's own transform moves its laid-out rectangle by its local position (reference units,
// y down) and scales it about its pivot by its local scale, so interface objects can be animated.
UIRect CanvasDrawPass::Placed(const RectTransform& rt, UIRect rect, float& contentScale) {
    const Transform& t = rt.transform();
    const glm::vec3 offset = t.localPosition();
    const glm::vec3 scale = t.localScale();
    rect.position += glm::vec2(offset.x, offset.y);
    if (scale.x != 1.0f || scale.y != 1.0f) {
        const glm::vec2 pivot = rect.position + rect.size * rt.pivot;
        rect.size *= glm::max(glm::vec2(scale.x, scale.y), 0.0f);
        rect.position = pivot - rect.size * rt.pivot;
        contentScale *= std::max(0.0f, std::min(scale.x, scale.y));
    }
    return rect;
}

void CanvasDrawPass::Walk(GameObject& go, WalkState st, const Canvas& canvas, bool isRoot) {
    if (!go.activeInHierarchy()) return;
    if (!isRoot && go.GetComponent<Canvas>()) return; // a nested canvas draws itself
    // One pass over the components, no lists: this runs for every interface object every frame.
    const RectTransform* rt = nullptr;
    for (const auto& c : go.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            st.alpha *= g->alpha;
            st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* anchor = dynamic_cast<WorldAnchor*>(c.get())) {
            if (!anchor->Apply(canvas)) return; // behind the camera or no camera
        } else if (!rt) {
            rt = dynamic_cast<const RectTransform*>(c.get());
        }
    }
    UIRect rect = st.parentRect;
    if (!isRoot && rt) rect = Placed(*rt, rt->Resolve(st.parentRect), st.contentScale);
    if (st.contentScale < 0.01f) return; // scaled away: neither drawn nor hit
    DrawContext ctx{drawList_, rect.Scaled(scale_), st.clip, st.alpha, scale_ * st.contentScale, this};

    bool clipsChildren = false;
    for (const auto& c : go.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        auto* w = dynamic_cast<Widget*>(c.get());
        if (!w) continue;
        w->Render(ctx);
        if (w->raycastTarget && st.blocksRaycasts) AddRaycastTarget(go, ctx.rect.Intersect(st.clip));
        clipsChildren = clipsChildren || w->clipsChildren();
    }
    st.parentRect = rect;
    if (clipsChildren) {
        st.clip = st.clip.Intersect(ctx.rect);
        drawList_->PushClipRect({st.clip.position.x, st.clip.position.y}, {st.clip.max().x, st.clip.max().y}, true);
    }
    // Drawing changes no hierarchy, so the children can be walked in place.
    const auto& children = go.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) Walk(children[i]->gameObject(), st, canvas, false);
    if (clipsChildren) drawList_->PopClipRect();
}

} // namespace Engine
