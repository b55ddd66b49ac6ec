/*
 * Show and Hide only start the label's scaler; LateUpdate then places the bar from the current
 * target positions and the label's current scale, so the bar follows both moving targets and a
 * running scale animation.
 */
#include "UI/ColoredPartLabel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/UI/WorldAnchor.h"
#include "UIUtils/TransformScaler.h"

#include <glm/geometric.hpp>

namespace Korvane::UI {

void ColoredPartLabel::Show() {
    shown_ = true;
    if (TransformScaler* s = scaler.get()) s->ToMax();
}

void ColoredPartLabel::Hide() {
    shown_ = false;
    if (TransformScaler* s = scaler.get()) s->ToMin();
}

void ColoredPartLabel::LateUpdate() {
    Engine::Transform* from = AnchorTarget.get();
    Engine::Transform* to = ArrowTarget.get();
    Engine::Transform* bar = arrow.get();
    if (Engine::WorldAnchor* a = anchor.get()) a->target = from;
    if (!from || !to || !bar) return;
    const glm::vec3 start = from->position();
    const glm::vec3 along = to->position() - start;
    const float length = glm::length(along);
    // The arrow grows and shrinks with the label.
    const float size = transform().localScale().x;
    bar->gameObject().SetActive(size > 0.02f && length > 1e-4f);
    // Dividing by a length near zero would give no usable direction; the bar has already been
    // switched off above.
    if (length <= 1e-4f) return;
    bar->SetPositionAndRotation(start, Engine::Rotation::LookRotation(along / length, {0, 1, 0}));
    // The bar is one unit long, so its z scale is the distance itself: targets 2.5 apart with the
    // label at 0.5 give {0.5, 0.5, 2.5}.
    bar->SetLocalScale({size, size, length});
}

} // namespace Korvane::UI
