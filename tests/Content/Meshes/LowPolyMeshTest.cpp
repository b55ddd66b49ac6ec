/*
 * Builds small solids with LowPolyMesh and checks the triangles they yield: their number, their
 * winding, their normals and whether the surface is closed. The box, cylinder and loft tests share
 * one helper, which needs a point inside the solid and the expected triangle count. The last test
 * checks that faces without area leave the mesh empty.
 */
#include "Content/Meshes/LowPolyMesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using Korvane::Content::LowPolyMesh;

namespace {

// Every face's normal points away from `center`, its corners are wound towards it, and the
// vertex normals of a face are all the face's.
void ExpectClosedOutward(const LowPolyMesh& mesh, glm::vec3 center, int triangles) {
    const MeshUtils::MeshData_f md = mesh.ToMeshData();
    ASSERT_EQ(mesh.triangleCount(), triangles);
    const auto& v = *md.vertices;
    const auto& n = *md.normals;
    const auto& t = *md.triangles;
    ASSERT_EQ(t.size(), static_cast<std::size_t>(triangles) * 3);
    glm::vec3 sum(0.0f);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // The cross product is perpendicular to the face and twice its area long, and its
        // direction follows the winding, so one vector serves both the facing check and the
        // closure sum.
        const glm::vec3 face = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - center), 0.0f) << i;
        EXPECT_NEAR(glm::length(n[t[i]]), 1.0f, 1e-5f);
        EXPECT_EQ(n[t[i]], n[t[i + 2]]);
        EXPECT_GT(glm::dot(face, n[t[i]]), 0.0f);
        sum += face; // a closed surface's area vectors cancel
    }
    // A missing cap would leave its own area vector in the sum.
    EXPECT_NEAR(glm::length(sum), 0.0f, 1e-4f);
}

TEST(LowPolyMesh, BoxIsSixOutwardFacets) {
    LowPolyMesh mesh;
    mesh.Box({1, 2, 3}, {0.5f, 1, 2}, glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 1, 0))));
    ExpectClosedOutward(mesh, {1, 2, 3}, 12);
}

TEST(LowPolyMesh, CylinderIsCappedAndFacesOut) {
    LowPolyMesh mesh;
    mesh.Cylinder({0, 1, 0}, {0, 0, 1}, 0.5f, 2, 8);
    // The side has 8 quads of two triangles each, 16 in all; the two caps add 8 triangles each,
    // for a total of 32.
    ExpectClosedOutward(mesh, {0, 1, 0}, 8 * 2 + 8 * 2);
}

TEST(LowPolyMesh, LoftJoinsTheRingsAndCapsTheEnds) {
    const std::vector<LowPolyMesh::Ring> rings = {
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}},
        {{2, 0, 2}, {0, 2, 2}, {-2, 0, 2}, {0, -2, 2}},
        {{1, 0, 4}, {0, 1, 4}, {-1, 0, 4}, {0, -1, 4}},
    };
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    // Three rings of four corners leave two bands of 4 quads, so 16 triangles, and the caps add 4
    // each: 24 in all.
    ExpectClosedOutward(mesh, {0, 0, 2}, 2 * 4 * 2 + 4 * 2);
    const MeshUtils::MeshData_f md = mesh.ToMeshData();
    EXPECT_EQ(md.uv->size(), md.vertices->size());
}

TEST(LowPolyMesh, DegenerateFacesAreDropped) {
    LowPolyMesh mesh;
    // These three corners lie on one line and the quad's four coincide, so neither face has an
    // area from which a normal could be computed.
    mesh.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0});
    mesh.Quad({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(mesh.empty());
}

} // namespace
