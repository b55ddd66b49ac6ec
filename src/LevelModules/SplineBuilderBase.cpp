/*
 * Turns a list of control points into what a track is queried for: knot times, a frame per point,
 * a lookup by depth and a denser resampled copy. The steps share the member lists, so their order
 * matters. The outro rewrites points and has to come before anything derived from them; the times
 * feed the curve sampling in GetPoint and BuildHires; bitangents feed the normals, and both feed
 * the tangents.
 */
#include "LevelModules/SplineBuilderBase.h"

#include "LevelModules/TrackTooShortError.h"
#include "MathUtils/QuaternionD.h"
#include "MathUtils/SaturatingCast.h"
#include "Splines/SplineUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvane::LevelModules {

using MathUtils::Vector3d;

using MathUtils::QuaternionD;
using Splines::SplineUtils;

namespace {

// One entry per whole unit of depth; a point outside [0, size) has no entry.
int DepthUnit(const MathUtils::Vector3d& p) { return MathUtils::SaturatingTrunc<int>(p.z); }

} // namespace

Vector3d SplineBuilderBase::GetPoint(double t) const {
    if (_points.size() < 4) throw std::logic_error("Spline builder queried before GeneratePoints");
    return SplineUtils::GetCatmulRomSmooth(t, _points, times);
}

Vector3d SplineBuilderBase::GetBitangent(double t, double delta) const {
    return (GetPoint(t + delta) - GetPoint(t)).Normalized();
}

// Same sign and operand order as BuildTangents: travel along (0,0,1) with normal (0,1,0) gives
// (1,0,0).
Vector3d SplineBuilderBase::GetTangent(double t, double delta) const {
    return -Vector3d::Cross(GetBitangent(t, delta), GetNormal(t, delta)).Normalized();
}

Vector3d SplineBuilderBase::BankedNormal(double radians, const Vector3d& b) {
    return QuaternionD::AngleAxis(radians, b) * Vector3d::Cross(b, Vector3d::right).Normalized();
}

// The result is at least 1 and below pointCount, which ApplyOutro relies on to find a point before
// the outro. With 100 points, a wanted outro of 30 stays 30, 0 becomes 1 and 150 becomes 50.
int SplineBuilderBase::CheckedOutroLen(int pointCount, int outroLen, double smoothIters, int valuesPerPoint) {
    // Written as a negated comparison so that a NaN is refused too.
    if (!(smoothIters > 0.0)) throw std::invalid_argument("Spline builder: smoothIters must be greater than 0");
    if (pointCount < kMinPoints) throw TrackTooShortError(pointCount, kMinPoints * valuesPerPoint);
    // An outro of one point leaves the track as built; below that there is nothing to continue.
    const int wanted = std::max(outroLen, 1);
    return pointCount > wanted ? wanted : pointCount / 2;
}

float SplineBuilderBase::Loudest(std::span<const float> amplitudes) {
    float m = 0.0f;
    // With m as the first argument a NaN amplitude loses the comparison and is skipped; an empty
    // or wholly negative envelope gives 0.
    for (float a : amplitudes) m = std::max(m, a);
    return m;
}

float SplineBuilderBase::RelativeLoudness(float a, float loudest, float silentValue) {
    return loudest > 0.0f ? a / loudest : silentValue;
}

float SplineBuilderBase::Clamp(float v, float lo, float hi) {
    // If the bounds cross, the lower one wins for values below it: v 4 with lo 5 and hi 3 gives 5.
    // A NaN passes through unchanged.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// Lays the points after index k on a straight ray that continues the step from k - 1 to k. With
// 100 points and an outro of 20, k is 80, points 81 to 99 are replaced and the curve is read from
// 0.05 up to 0.95.
void SplineBuilderBase::ApplyOutro(int outroLen, float outroCoeff, const Engine::AnimationCurve& outroCurve) {
    const int n = static_cast<int>(_points.size());
    const int k = n - outroLen;
    const Vector3d base = _points[k];
    const Vector3d dir = _points[k] - _points[k - 1];
    for (int h = 1; k + h < n; ++h) {
        const float stretch = 1.0f + outroCoeff * outroCurve.Evaluate(static_cast<float>(h) / static_cast<float>(outroLen));
        // Distances are measured from the base, not from the previous point, so a stretch of 1.5
        // at h = 10 puts the point 15 steps out.
        _points[k + h] = base + dir * static_cast<double>(h) * static_cast<double>(stretch);
    }
}

void SplineBuilderBase::CalculateTimes() {
    times.assign(_points.size(), 0.0);
    SplineUtils::CalculateCatmulRomTimes(_points, times);
}

void SplineBuilderBase::BuildBitangents() {
    const std::size_t n = _points.size();
    _bitangents.assign(n, Vector3d::zero);
    for (std::size_t j = 0; j + 1 < n; ++j) _bitangents[j] = (_points[j + 1] - _points[j]).Normalized();
    // The last point has no successor and takes the direction before it, so at least two points
    // are required.
    _bitangents[n - 1] = _bitangents[n - 2];
}

void SplineBuilderBase::BuildNormals(int count) {
    // Resizing instead of assigning keeps normals that are already there; only added entries start
    // as zero.
    _normals.resize(_points.size(), Vector3d::zero);
    for (int k = 0; k < count; ++k) _normals[k] = BankedNormal(BankRadians(_points[k], _bitangents[k]), _bitangents[k]);
}

void SplineBuilderBase::BuildTangents() {
    const std::size_t n = _points.size();
    _tangents.assign(n, Vector3d::zero);
    for (std::size_t k = 0; k < n; ++k) _tangents[k] = -Vector3d::Cross(_bitangents[k], _normals[k]).Normalized();
}

// Needs at least one point. The last point sets the size: a depth of 99.7 gives entries 0 to 99,
// and points deeper than that are left out.
void SplineBuilderBase::BuildDepthIndex() {
    const int size = std::max(DepthUnit(_points.back()), 0) + 1;
    _points_index_z.assign(static_cast<std::size_t>(size), -1);
    for (int l = 0; l < static_cast<int>(_points.size()); ++l) {
        const int z = DepthUnit(_points[l]);
        if (z < 0 || z >= size) continue;
        int& entry = _points_index_z[static_cast<std::size_t>(z)];
        // On equal heights the earlier point keeps the entry.
        if (entry == -1 || _points[l].y < _points[static_cast<std::size_t>(entry)].y) entry = l;
    }
    // Unit 0 maps to the first point whatever the search found, which also gives the fill below a
    // valid start: {2, -1, -1, 5} becomes {0, 0, 0, 5}.
    _points_index_z[0] = 0;
    for (std::size_t z = 1; z < _points_index_z.size(); ++z)
        if (_points_index_z[z] == -1) _points_index_z[z] = _points_index_z[z - 1];
}

void SplineBuilderBase::BuildHires(double smoothIters) {
    const int n = static_cast<int>(_points.size());
    // Rounded up to match the sampling loop, which also runs for a fractional count: 2.5 takes
    // three samples per segment, at 0, 0.4 and 0.8 of its length.
    const auto perSegment = static_cast<std::size_t>(std::ceil(smoothIters));
    const std::size_t count = static_cast<std::size_t>(n - 1) * perSegment + 1;

    _points_hires.clear();
    _points_hires.reserve(count);
    for (int l = 0; l + 1 < n; ++l) {
        // Restarting from the segment index keeps the rounding error of the repeated additions
        // from building up along the track.
        double u = static_cast<double>(l) / (n - 1);
        const double s = (static_cast<double>(l + 1) / (n - 1) - u) / smoothIters;
        for (int taken = 0; taken < smoothIters; ++taken) {
            _points_hires.push_back(SplineUtils::GetCatmulRomSmooth(u, _points, times));
            u += s;
        }
    }
    _points_hires.push_back(_points_hires.back());

    const std::size_t m = _points_hires.size();
    _bitangents_hires.clear();
    _bitangents_hires.reserve(m);
    for (std::size_t i = 0; i + 1 < m; ++i)
        _bitangents_hires.push_back((_points_hires[i + 1] - _points_hires[i]).Normalized());
    // Each frame list closes by repeating its last entry, as here, so all four dense lists have
    // the same length and can share an index.
    _bitangents_hires.push_back(_bitangents_hires.back());

    _normals_hires.clear();
    _normals_hires.reserve(m);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const Vector3d& b = _bitangents_hires[i];
        _normals_hires.push_back(BankedNormal(BankRadians(_points_hires[i], b), b));
    }
    _normals_hires.push_back(_normals_hires.back());

    _tangents_hires.clear();
    _tangents_hires.reserve(m);
    for (std::size_t i = 0; i + 1 < m; ++i)
        _tangents_hires.push_back(-Vector3d::Cross(_bitangents_hires[i], _normals_hires[i]).Normalized());
    _tangents_hires.push_back(_tangents_hires.back());
}

} // namespace Korvane::LevelModules
