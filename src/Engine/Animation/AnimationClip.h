#pragma once
#include "Engine/Math/AnimationCurve.h"

#include <string>
#include <vector>

namespace Engine {

class Transform;

// What one curve of a clip drives on the object it is bound to.
enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalEulerX, LocalEulerY, LocalEulerZ, // degrees
    LocalScaleX, LocalScaleY, LocalScaleZ,
};

// One curve bound to a property of a descendant named by its path ("Arm/Hand"; empty for the root).
struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

// Keyed transform curves over `length` seconds.
class AnimationClip {
public:
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationBinding> bindings;

    // Poses the bound transforms under `root` at `time` seconds. Bindings whose path names no object are
    // skipped. An object whose rotation is animated gets it from its Euler curves, axes without one at 0.
    void SampleAnimation(Transform& root, float time) const;
};

} // namespace Engine
