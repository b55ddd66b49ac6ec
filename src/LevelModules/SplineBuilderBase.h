#pragma once
#include "Engine/Math/AnimationCurve.h"
#include "LevelModules/ISplineBuilder.h"

#include <span>
#include <vector>

namespace Korvane::LevelModules {

// What both track builders share: the result lists, the knots, the straight outro, the depth index,
// the frames, the dense (hires) lists and the queries. A builder places the control points and says
// how its frames bank.
class SplineBuilderBase : public ISplineBuilder {
public:
    // Tracks with fewer control points are refused (TrackTooShortError).
    static constexpr int kMinPoints = 32;
    // The fewest envelope values GeneratePoints builds a track from.
    virtual int MinEnvelopeValues() const { return kMinPoints; }
    // An outro longer than the track is shortened to half the track, never below this.
    static constexpr int kMinOutroLen = kMinPoints / 2;

    const std::vector<Vector3d>& Points() const override { return _points; }
    const std::vector<Vector3d>& Normals() const override { return _normals; }
    const std::vector<Vector3d>& Tangents() const override { return _tangents; }
    const std::vector<Vector3d>& Bitangents() const override { return _bitangents; }
    const std::vector<Vector3d>& Points_hires() const override { return _points_hires; }
    const std::vector<Vector3d>& Normals_hires() const override { return _normals_hires; }
    const std::vector<Vector3d>& Tangents_hires() const override { return _tangents_hires; }
    const std::vector<Vector3d>& Bitangents_hires() const override { return _bitangents_hires; }
    // Entry z: the lowest control point whose depth truncates to z; empty units inherit the one before.
    const std::vector<int>& Points_index_z() const { return _points_index_z; }

    Vector3d GetPoint(double t) const override;
    Vector3d GetBitangent(double t, double delta) const override;
    Vector3d GetTangent(double t, double delta) const override;
    int GetSeed() const override { return seed; }

protected:
    static constexpr double kDegToRad = 0.017453292519943295;

    // The bank of a frame in radians, from its point and its direction of travel.
    virtual double BankRadians(const Vector3d& point, const Vector3d& bitangent) const = 0;
    // AngleAxis(bank, b) applied to normalise(b x right).
    static Vector3d BankedNormal(double radians, const Vector3d& b);

    // Checks the settings every builder needs and the track length; returns the outro length to use.
    // `valuesPerPoint`: envelope values per control point, to tell the player how much music is missing.
    static int CheckedOutroLen(int pointCount, int outroLen, double smoothIters, int valuesPerPoint = 1);
    // The envelope's maximum; not above 0 (silence) or not a number means "no loudness reference".
    static float Loudest(std::span<const float> amplitudes);
    // a / loudest, or `silentValue` for a silent envelope.
    static float RelativeLoudness(float a, float loudest, float silentValue);
    // Clamp with the lower bound checked first.
    static float Clamp(float v, float lo, float hi);

    void ApplyOutro(int outroLen, float outroCoeff, const Engine::AnimationCurve& outroCurve);
    void CalculateTimes();
    void BuildBitangents();
    // Normals of the first `count` control points; the rest stay as they are.
    void BuildNormals(int count);
    void BuildTangents();
    void BuildDepthIndex();
    void BuildHires(double smoothIters);

    std::vector<Vector3d> _points, _normals, _tangents, _bitangents;
    std::vector<Vector3d> _points_hires, _normals_hires, _tangents_hires, _bitangents_hires;
    std::vector<int> _points_index_z;
    std::vector<double> times;
    int seed = 0;
};

} // namespace Korvane::LevelModules
