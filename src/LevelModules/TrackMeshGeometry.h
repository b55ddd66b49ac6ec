#pragma once
#include "MathUtils/Vector3d.h"
#include "MeshUtils/MeshData_f.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace Korvane::LevelModules {

// Sweeps an open two-dimensional profile along a run of track samples. The TrackMeshCreator
// component is this with a scene object and the engine mesh it fills.
class TrackMeshGeometry {
public:
    using Vector3d = MathUtils::Vector3d;

    // The profile: x along the track's tangent (right), y along its normal (up).
    std::vector<glm::vec2> contour;
    // Texture u of each profile point.
    std::vector<float> uv_x;

    // Vertices (relative to points[startIndex]), uv and triangles of samples startIndex..endIndex;
    // no normals. One row per sample, v running 0..1 along the rows (0 for a single-row segment).
    // Throws std::invalid_argument for fewer than two profile points, a uv_x shorter than the
    // profile, or a sample range outside the arrays.
    MeshUtils::MeshData_f CreateMeshData(std::span<const Vector3d> points, std::span<const Vector3d> normals,
                                         std::span<const Vector3d> tangents, int startIndex, int endIndex) const;
};

} // namespace Korvane::LevelModules
