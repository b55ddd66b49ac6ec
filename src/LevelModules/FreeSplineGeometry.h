#pragma once
#include "Engine/Math/AnimationCurve.h"
#include "LevelModules/SplineBuilderBase.h"

namespace Korvane::LevelModules {

// The free track: one direction step per `downscale` envelope samples, climbing and falling with the
// change of loudness, swinging sideways along a slow noise, longer steps where the music is louder,
// ending in a straight outro. The FreeSplineBuilder component is this with a scene object.
class FreeSplineGeometry : public SplineBuilderBase {
public:
    double smoothIters = 1.0;
    float maxHeight = 150.0f;
    int downscale = 2;
    float frequency = 0.005f;
    float amplitude = 20.0f;
    float twistStep = 0.0f;
    float minSpeed = 0.1f;
    float speedCoeff = 12.0f;
    int outroLen = 100;
    float outroCoeff = 1.0f;
    Engine::AnimationCurve outroCurve;
    // At (0, 0, 0), the default, every step is zero: scenes set it.
    Vector3d biScale{0.0, 0.0, 0.0};

    // Throws TrackTooShortError for fewer than kMinPoints control points, std::invalid_argument for
    // a downscale below 1 or a smoothIters not above 0. A silent envelope advances at minSpeed.
    void GeneratePoints(std::span<const float> amplitudes) override;
    int MinEnvelopeValues() const override { return kMinPoints * downscale; }
    Vector3d GetNormal(double t, double delta) const override;

protected:
    double BankRadians(const Vector3d& point, const Vector3d& bitangent) const override;
};

} // namespace Korvane::LevelModules
