/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately at the same
 * clamped time. Sampling walks the keys from the front and relies on the time order that SetKeys
 * establishes.
 */
#include "Engine/Math/Gradient.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Value of sorted keys at `t`: held before the first and after the last key.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    // The first key whose time is not below t ends the segment that holds t.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.time) continue;
        if (mode == GradientMode::Fixed) return get(b);
        const Key& a = keys[i - 1];
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, a quarter of the way to b.
        const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        return get(a) + (get(b) - get(a)) * f;
    }
    return get(keys.back());
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Linear(const glm::vec4& from, const glm::vec4& to) {
    return Gradient({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable sorting keeps keys of equal time in the order given. Two keys at 0.5 then make a hard
    // step: t = 0.5 returns the first, and later times blend from the second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float time) const {
    const float t = time > 0.0f ? std::min(time, 1.0f) : 0.0f; // a NaN reads as 0
    const glm::vec3 c = Sample(colorKeys_, t, mode, glm::vec3(1.0f), [](const GradientColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {c, a};
}

} // namespace Engine
