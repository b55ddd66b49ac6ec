#pragma once
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

// One key of a keyed curve: the value at a time and the slopes arriving at and leaving it.
// An infinite tangent makes the segment it belongs to a step (holds the earlier key's value).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyed curve as content states them: cubic Hermite between keys, clamped outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight line through (t0, v0) and (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth S from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Inserts in time order; returns its index, or -1 when a key already sits at that time (or the
    // time is not a number).
    int AddKey(const Keyframe& key);
    std::span<const Keyframe> keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine
