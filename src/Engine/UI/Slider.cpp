/*
 * Turns pointer positions and key steps into a value held within the range. Both kinds of input
 * end in SetValue, which constrains the value and raises the event; SetValueWithoutNotify does the
 * same without the event. Drawing maps the value back to a fraction of the width.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Engine {

float Slider::Constrain(float value, float lo, float hi, bool whole) {
    if (lo > hi) std::swap(lo, hi);
    float v = std::clamp(value, lo, hi);
    if (!whole) return v;
    v = std::round(v);
    // Rounding can leave the range: with 0.2 to 2.6, a value of 2.6 rounds to 3 and comes back to
    // 2. The lower check must run last: with 1.2 to 1.8, 1.7 rounds to 2, drops to 1, then settles
    // at 2.
    if (v > hi) v = std::floor(hi);
    if (v < lo) v = std::ceil(lo); // a range holding no whole number gives the one just above it
    return v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v, minValue, maxValue, wholeNumbers); }

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // Compared after constraining, so dragging on past an end raises no further events.
    if (value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Both differences change sign in a reversed range, so from 10 down to 0 a value of 7.5 still
    // gives 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const PointerEventData& data) {
    // The width is zero until the first Render, which would make the division below meaningless.
    if (!IsInteractable() || screenRect().width() <= 0.0f) return;
    SetNormalizedValue((data.position.x - screenRect().position.x) / screenRect().width());
}

bool Slider::Step(int sign) {
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + step * static_cast<float>(sign));
    return true;
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDraw(const DrawContext& ctx) {
    const UIRect& r = ctx.rect;
    const float trackH = std::max(2.0f, r.height() * 0.2f);
    const UIRect track{{r.position.x, r.center().y - trackH * 0.5f}, {r.width(), trackH}};
    PanelStyle rounded;
    // The track height is in pixels and DrawPanel multiplies the radius by the scale, so it is
    // divided out here.
    rounded.cornerRadius = trackH * 0.5f / ctx.scale;
    DrawPanel(ctx, track, Tinted(color), rounded);
    const float x = r.position.x + r.width() * normalizedValue();
    DrawPanel(ctx, {track.position, {x - r.position.x, trackH}}, Tinted(fillColor), rounded);
    const float radius = r.height() * 0.4f;
    ctx.drawList->AddCircleFilled({x, r.center().y}, radius, PackColor(Tinted(handleColor), ctx.alpha), 24);
    DrawFocus(ctx, r);
}

} // namespace Engine
