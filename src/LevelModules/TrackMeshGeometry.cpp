/*
 * Builds a strip mesh by placing a copy of the profile at each track sample and joining
 * neighbouring copies with triangles. The work happens in one const method that checks its input
 * first, so the index arithmetic after the checks stays within the arrays.
 */
#include "LevelModules/TrackMeshGeometry.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane::LevelModules {

MeshUtils::MeshData_f TrackMeshGeometry::CreateMeshData(std::span<const Vector3d> points,
                                                        std::span<const Vector3d> normals,
                                                        std::span<const Vector3d> tangents, int startIndex,
                                                        int endIndex) const {
    if (contour.size() < 2) throw std::invalid_argument("TrackMeshCreator: the profile needs at least two points");
    if (uv_x.size() < contour.size()) throw std::invalid_argument("TrackMeshCreator: uv_x is shorter than the profile");
    // The shortest array sets the limit, and endIndex is inclusive, so it must stay below that
    // length.
    const std::size_t available = std::min({points.size(), normals.size(), tangents.size()});
    if (startIndex < 0 || endIndex < startIndex || static_cast<std::size_t>(endIndex) >= available)
        throw std::invalid_argument("TrackMeshCreator: sample range outside the track arrays");

    const int c = static_cast<int>(contour.size());
    const int rows = endIndex - startIndex + 1;
    const Vector3d& origin = points[startIndex];

    MeshUtils::MeshData_f md;
    auto& vertices = md.vertices.emplace();
    auto& uv = md.uv.emplace();
    auto& triangles = md.triangles.emplace();
    vertices.reserve(static_cast<std::size_t>(rows * c));
    uv.reserve(static_cast<std::size_t>(rows * c));
    triangles.reserve(static_cast<std::size_t>((rows - 1) * (c - 1) * 6));

    const float span = static_cast<float>(endIndex - startIndex);
    for (int i = startIndex; i <= endIndex; ++i) {
        // Samples 10 to 14 give v 0, 0.25, 0.5, 0.75 and 1; a single row would divide by zero.
        const float v = span > 0.0f ? static_cast<float>(i - startIndex) / span : 0.0f;
        for (int j = 0; j < c; ++j) {
            // The origin is subtracted in double precision, before the cast to float, so small
            // offsets survive far from the world's origin.
            const Vector3d p = points[i] + tangents[i] * static_cast<double>(contour[j].x) +
                               normals[i] * static_cast<double>(contour[j].y) - origin;
            vertices.push_back(static_cast<glm::vec3>(p));
            uv.emplace_back(uv_x[j], v);
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int k = 0; k + 1 < c; ++k) {
            // Two triangles per quad: with 3 profile points, row 1 and k 0 give f = 3 and the
            // triangles 3, 6, 7 and 3, 7, 4.
            const int f = r * c + k;
            triangles.insert(triangles.end(), {f, f + c, f + c + 1, f, f + c + 1, f + 1});
        }
    }
    return md;
}

} // namespace Korvane::LevelModules
