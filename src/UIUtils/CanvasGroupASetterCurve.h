#pragma once
#include "Engine/Math/AnimationCurve.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace UIUtils {

// The fader whose alpha is a keyed curve of the fade position.
class CanvasGroupASetterCurve : public CanvasGroupASetter {
public:
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    float Shape(float position) const override { return curve.Evaluate(position); }
};

} // namespace UIUtils
