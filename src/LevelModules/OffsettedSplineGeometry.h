#pragma once
#include "Engine/Math/AnimationCurve.h"
#include "LevelModules/SplineBuilderBase.h"

namespace Korvane::LevelModules {

// The offset track: one control point per envelope sample, placed directly. Depth is the running
// sum of speeds, the sideways offset a noise along the depth, the height falls as the music gets
// louder, and the bank follows the sideways offset. The OffsettedSplineBuilder component is this
// with a scene object.
class OffsettedSplineGeometry : public SplineBuilderBase {
public:
    double smoothIters = 1.0;
    float minHeight = 0.0f;
    float maxHeight = 150.0f;
    int outroLen = 100;
    float outroCoeff = 1.0f;
    Engine::AnimationCurve outroCurve;
    float frequency = 0.005f;
    float amplitude = 20.0f;
    double skewCoeff = 4.0;
    float minSpeed = 0.1f;
    float speedCoeff = 12.0f;
    int octaves = 1;

    // Throws TrackTooShortError for fewer than kMinPoints samples and std::invalid_argument for a
    // smoothIters not above 0. A silent envelope counts every sample as minSpeed loud.
    void GeneratePoints(std::span<const float> amplitudes) override;
    Vector3d GetNormal(double t, double delta) const override;

protected:
    double BankRadians(const Vector3d& point, const Vector3d& bitangent) const override;
};

} // namespace Korvane::LevelModules
