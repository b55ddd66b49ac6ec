/*
 * Builds the track from an amplitude envelope by adding up one step per control point. The outro
 * then reshapes the points, and the times, frames, depth index and fine samples follow from them,
 * so the order of the calls in GeneratePoints matters.
 */
#include "LevelModules/FreeSplineGeometry.h"

#include "MathUtils/FastNoiseF.h"
#include "SoundUtils/ArrayUtils.h"

#include <stdexcept>

namespace Korvane::LevelModules {

using MathUtils::Vector3d;

void FreeSplineGeometry::GeneratePoints(std::span<const float> amplitudes) {
    if (downscale < 1) throw std::invalid_argument("FreeSplineBuilder: downscale must be at least 1");
    const std::span<const float> a = amplitudes;
    const int ds = downscale;
    const int n = static_cast<int>(a.size()) / ds;
    // Comes before _points is refilled, so a throw here happens before the old points are
    // replaced.
    const int outro = CheckedOutroLen(n, outroLen, smoothIters, ds);

    _points.assign(static_cast<std::size_t>(n), Vector3d::zero);
    std::vector<float> speed(static_cast<std::size_t>(n));

    // The seed comes from the envelope itself, so the same music gives the same swings.
    seed = SoundUtils::ArrayUtils::GetHash(a);
    MathUtils::FastNoiseF noise(seed);
    noise.SetFractalOctaves(2);
    noise.SetInterp(MathUtils::FastNoiseF::Interp::Quintic);

    const float loudest = Loudest(a);
    for (int i = 0; i < n; ++i)
        speed[i] = speedCoeff * Clamp(RelativeLoudness(a[i * ds], loudest, minSpeed), minSpeed, 1.0f);

    double travelled = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        // Sampled by distance travelled, not by index, so fast and slow stretches swing over
        // similar lengths.
        const float w = noise.GetPerlinFractal(0.0f, static_cast<float>(travelled * static_cast<double>(frequency)));
        // The change between neighbouring envelope samples, not control points: with downscale 2
        // and i = 0 it is a[2] - a[1].
        const float h = (a[(i + 1) * ds] - a[(i + 1) * ds - 1]) * maxHeight;
        const Vector3d d = Vector3d(w * amplitude, h, 1.0).Normalized();
        const Vector3d step = Vector3d::Scale(d * static_cast<double>(speed[i + 1]), biScale);
        _points[i + 1] = _points[i] + step;
        travelled += step.Magnitude();
    }

    ApplyOutro(outro, outroCoeff, outroCurve);
    CalculateTimes();
    BuildBitangents();
    BuildNormals(n - 1);
    // BuildNormals is given n - 1, so the last point takes its neighbour's normal.
    _normals[n - 1] = _normals[n - 2];
    BuildTangents();
    BuildDepthIndex();
    BuildHires(smoothIters);
}

Vector3d FreeSplineGeometry::GetNormal(double t, double delta) const {
    const Vector3d b = GetBitangent(t, delta);
    return BankedNormal(BankRadians(b, b), b);
}

// The bank grows with the sideways part of the direction: x = 0.5 and a twistStep of 30 give 15
// degrees.
double FreeSplineGeometry::BankRadians(const Vector3d&, const Vector3d& bitangent) const {
    return bitangent.x * static_cast<double>(twistStep) * kDegToRad;
}

} // namespace Korvane::LevelModules
