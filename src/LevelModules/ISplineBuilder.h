#pragma once
#include "MathUtils/Vector3d.h"

#include <span>
#include <vector>

namespace Korvane::LevelModules {

// The track builder as everything downstream sees it. Frames: bitangent = direction of travel,
// normal = the track's (banked) up, tangent = the track's right. `t` is the fraction 0..1 of the
// control points' index range. Results are shared by reference and never modified by readers.
class ISplineBuilder {
public:
    using Vector3d = MathUtils::Vector3d;

    virtual ~ISplineBuilder() = default;

    virtual const std::vector<Vector3d>& Points() const = 0;
    virtual const std::vector<Vector3d>& Normals() const = 0;
    virtual const std::vector<Vector3d>& Tangents() const = 0;
    virtual const std::vector<Vector3d>& Bitangents() const = 0;
    virtual const std::vector<Vector3d>& Points_hires() const = 0;
    virtual const std::vector<Vector3d>& Normals_hires() const = 0;
    virtual const std::vector<Vector3d>& Tangents_hires() const = 0;
    virtual const std::vector<Vector3d>& Bitangents_hires() const = 0;

    // Builds every list above from the smoothed, rescaled amplitude envelope.
    virtual void GeneratePoints(std::span<const float> amplitudes) = 0;

    virtual Vector3d GetPoint(double t) const = 0;
    virtual Vector3d GetNormal(double t, double delta) const = 0;
    virtual Vector3d GetTangent(double t, double delta) const = 0;
    virtual Vector3d GetBitangent(double t, double delta) const = 0;
    virtual int GetSeed() const = 0;
};

} // namespace Korvane::LevelModules
