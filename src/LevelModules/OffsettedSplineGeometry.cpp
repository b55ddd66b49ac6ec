/*
 * Turns a loudness envelope into track points in one pass and then has the base class derive the
 * rest from them. Loudness drives two things at once: a loud sample lowers the track and lengthens
 * the step to the next point. The bank is not stored with the points here but computed from the
 * sideways position when asked for.
 */
#include "LevelModules/OffsettedSplineGeometry.h"

#include "MathUtils/FastNoiseF.h"
#include "SoundUtils/ArrayUtils.h"

namespace Korvane::LevelModules {

using MathUtils::Vector3d;

void OffsettedSplineGeometry::GeneratePoints(std::span<const float> amplitudes) {
    const std::span<const float> a = amplitudes;
    const int n = static_cast<int>(a.size());
    // Comes before the first write to a member, so a throw here leaves the previous track as it
    // was.
    const int outro = CheckedOutroLen(n, outroLen, smoothIters);

    // The seed comes from the envelope itself, so the same music gives the same sideways course
    // again.
    seed = SoundUtils::ArrayUtils::GetHash(a);
    _points.assign(static_cast<std::size_t>(n), Vector3d::zero);

    MathUtils::FastNoiseF noise(seed);
    noise.SetInterp(MathUtils::FastNoiseF::Interp::Quintic);
    noise.SetFractalOctaves(octaves);

    const float loudest = Loudest(a);
    std::vector<float> relative(static_cast<std::size_t>(n));
    std::vector<float> speed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        relative[i] = RelativeLoudness(a[i], loudest, minSpeed);
        // With the default values a relative loudness of 0.5 gives a step of 12 * 0.5 = 6 and,
        // below, a height of 75.
        speed[i] = speedCoeff * Clamp(relative[i], minSpeed, 1.0f);
    }

    float z = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float w = noise.GetPerlinFractal(0.0f, z * frequency);
        const float height = minHeight + (1.0f - relative[i]) * (maxHeight - minHeight);
        // The depth grows after the point is placed, so the first point lies at depth 0 and a
        // sample's speed sets the gap that follows it.
        _points[i] = Vector3d(w * amplitude, height, z);
        z += speed[i];
    }
    // The last sample's own point is replaced, so the track ends in two equal points before the
    // outro is applied; this needs at least two samples.
    _points[n - 1] = _points[n - 2];

    ApplyOutro(outro, outroCoeff, outroCurve);
    BuildDepthIndex();
    CalculateTimes();
    BuildBitangents();
    BuildNormals(n);
    BuildTangents();
    BuildHires(smoothIters);
}

Vector3d OffsettedSplineGeometry::GetNormal(double t, double delta) const {
    const Vector3d p = GetPoint(t);
    const Vector3d b = GetBitangent(t, delta);
    return BankedNormal(BankRadians(p, b), b);
}

double OffsettedSplineGeometry::BankRadians(const Vector3d& point, const Vector3d&) const {
    // Proportional to x, with the sign kept: at the default skew, x = 10 banks by 40 degrees and x
    // = -10 by -40.
    return point.x * skewCoeff * kDegToRad;
}

} // namespace Korvane::LevelModules
