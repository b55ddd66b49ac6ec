/*
 * Computes the Legacy scenery's geometry from a few sizes and returns it as plain mesh data, with
 * no state kept between calls. Both rings come from one loop builder that differs only in radius,
 * point count and width. The orb is assembled face by face for a faceted look, while the wave
 * sheet is an indexed grid whose neighbouring cells share vertices.
 */
#include "Content/Levels/Legacy/LegacySceneryMeshes.h"

#include "Content/Meshes/MeshSketch.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kRingWidth = 2.2f;
// Has to stay inside the outer ring's flat sides, not just its corners: a twelve-sided outline of
// radius 30 comes in to 30 * cos(15°), about 28.98, at the middle of each side.
constexpr float kCoreRadius = 27.5f;
constexpr float kCoreWidth = 0.6f;
constexpr int kCorePoints = 96;

// Crossed strips along a closed outline in the xy plane: one spread towards the centre (seen
// head-on), one along z (seen edge-on).
MeshUtils::MeshData_f Loop(float radius, int points, float width) {
    std::vector<glm::vec3> p, radial, axial;
    for (int i = 0; i < points; ++i) {
        // Dividing by `points` stops one step short of the full turn, so the first point is not
        // repeated; the ribbons are closed by their last argument instead. With 12 points, i = 3
        // gives a quarter turn and the point (0, 30, 0).
        const float a = glm::two_pi<float>() * float(i) / float(points);
        const glm::vec3 dir(std::cos(a), std::sin(a), 0.0f);
        p.push_back(dir * radius);
        radial.push_back(dir);
        axial.emplace_back(0.0f, 0.0f, 1.0f);
    }
    MeshSketch sketch;
    sketch.AddRibbon(p, radial, width, true);
    sketch.AddRibbon(p, axial, width, true);
    return sketch.Build();
}

} // namespace

MeshUtils::MeshData_f LegacySceneryMeshes::Ring() { return Loop(kRingRadius, kRingSides, kRingWidth); }

MeshUtils::MeshData_f LegacySceneryMeshes::RingCore() { return Loop(kCoreRadius, kCorePoints, kCoreWidth); }

MeshUtils::MeshData_f LegacySceneryMeshes::Orb() {
    const std::array<glm::vec3, 6> c{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                     glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    // The octahedron's faces, counter-clockwise from outside.
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
    MeshSketch sketch;
    for (const auto& f : faces) {
        const glm::vec3 a = c[std::size_t(f[0])], b = c[std::size_t(f[1])], d = c[std::size_t(f[2])];
        // Normalizing moves each edge's midpoint out to the unit sphere: (1,0,0) and (0,1,0) give
        // (0.707, 0.707, 0), or about (4.24, 4.24, 0) once scaled by 6.
        const glm::vec3 ab = glm::normalize(a + b), bd = glm::normalize(b + d), da = glm::normalize(d + a);
        // Three corner triangles and the middle one, each keeping the parent's winding so that it
        // still faces outwards; 8 faces become 32.
        for (const auto& tri : {std::array{a, ab, da}, std::array{ab, b, bd}, std::array{da, bd, d}, std::array{ab, bd, da}}) {
            std::array<glm::vec3, 3> scaled{tri[0] * kOrbRadius, tri[1] * kOrbRadius, tri[2] * kOrbRadius};
            sketch.AddFace(scaled);
        }
    }
    return sketch.Build();
}

MeshUtils::MeshData_f LegacySceneryMeshes::WaveSheet(int cells, float cellSize) {
    MeshUtils::MeshData_f md;
    md.vertices.emplace();
    md.normals.emplace();
    md.uv.emplace();
    md.triangles.emplace();
    const int side = cells + 1;
    // Shifts the grid so its centre is the origin: 2 cells of size 10 give half = 10 and vertices
    // at -10, 0 and 10. `cells` must be at least 1, since the uvs divide by it.
    const float half = float(cells) * cellSize / 2.0f;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            md.vertices->emplace_back(float(x) * cellSize - half, 0.0f, float(z) * cellSize - half);
            md.normals->emplace_back(0.0f, 1.0f, 0.0f);
            md.uv->emplace_back(float(x) / float(cells), float(z) / float(cells));
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int i = z * side + x;
            // Two triangles per cell, wound to face +y like the normals. With 2 cells a side, the
            // cell at x = 1, z = 0 has i = 1 and gives 1, 4, 5 and 1, 5, 2.
            md.triangles->insert(md.triangles->end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
        }
    return md;
}

} // namespace Korvane::Content
