/*
 * Checks the sweep of a profile along track samples as plain data, with no engine world.
 * CreateMeshData places the contour at each sample of an inclusive range, x along the tangent and
 * y along the normal, and joins neighbouring rows with quads. The tests pin down vertex order,
 * winding, texture coordinates and the input it refuses.
 */
#include "LevelModules/TrackMeshGeometry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Korvane::LevelModules::TrackMeshGeometry;
using MathUtils::Vector3d;

namespace {

struct StraightTrack {
    std::vector<Vector3d> points, normals, tangents;
    explicit StraightTrack(int n) {
        for (int i = 0; i < n; ++i) {
            // The constant height of 2 and the spacing of 3 show up in the results unless the
            // first sample is subtracted and the step kept.
            points.emplace_back(0.0, 2.0, 3.0 * i);
            normals.push_back(Vector3d::up);
            tangents.push_back(Vector3d::right);
        }
    }
};

TrackMeshGeometry TwoPointProfile() {
    TrackMeshGeometry g;
    g.contour = {{-1.0f, 0.0f}, {1.0f, 0.0f}};
    g.uv_x = {0.0f, 1.0f};
    return g;
}

} // namespace

TEST(TrackMeshGeometry, TwoPointProfileOverFiveSamples) {
    const StraightTrack t(20);
    const MeshUtils::MeshData_f md = TwoPointProfile().CreateMeshData(t.points, t.normals, t.tangents, 10, 14);
    ASSERT_EQ(md.vertices->size(), 10u);
    ASSERT_EQ(md.triangles->size(), 8u * 3);
    EXPECT_FALSE(md.normals.has_value());
    // The first row is centred on the segment's first sample.
    EXPECT_EQ((*md.vertices)[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ((*md.vertices)[1], glm::vec3(1, 0, 0));
    // Vertex 9 is the right end of row 4: z = 3 * (14 - 10) = 12, and the height of 2 is gone.
    EXPECT_EQ((*md.vertices)[9], glm::vec3(1, 0, 12));
    const float v[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ((*md.uv)[row * 2], glm::vec2(0.0f, v[row]));
        EXPECT_EQ((*md.uv)[row * 2 + 1], glm::vec2(1.0f, v[row]));
    }
    // Row 0 holds vertices 0 and 1, row 1 holds 2 and 3. In this winding the edge cross product
    // points along +y, so the strip faces up.
    EXPECT_EQ(std::vector<int>(md.triangles->begin(), md.triangles->begin() + 6), (std::vector<int>{0, 2, 3, 0, 3, 1}));
}

TEST(TrackMeshGeometry, ProfileFollowsTheFrameAndStaysOpen) {
    StraightTrack t(3);
    t.normals.assign(3, Vector3d(0, 0, 1)); // a frame turned on its side
    t.tangents.assign(3, Vector3d(0, -1, 0));
    TrackMeshGeometry g;
    g.contour = {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}};
    g.uv_x = {0.0f, 0.5f, 1.0f};
    const MeshUtils::MeshData_f md = g.CreateMeshData(t.points, t.normals, t.tangents, 0, 2);
    // Contour point (2, 1) becomes 2 * (0, -1, 0) + 1 * (0, 0, 1).
    EXPECT_EQ((*md.vertices)[2], glm::vec3(0, -2, 1));
    // Two rows of two quads each, none closing the profile.
    EXPECT_EQ(md.triangles->size(), 2u * 2 * 2 * 3);
}

TEST(TrackMeshGeometry, OneSampleGivesOneRowAndNoFaces) {
    const StraightTrack t(5);
    const MeshUtils::MeshData_f md = TwoPointProfile().CreateMeshData(t.points, t.normals, t.tangents, 4, 4);
    EXPECT_EQ(md.vertices->size(), 2u);
    EXPECT_TRUE(md.triangles->empty());
    // With a single row the range has zero length, so v must come out as 0 and not as 0 / 0.
    EXPECT_EQ((*md.uv)[1], glm::vec2(1.0f, 0.0f));
}

TEST(TrackMeshGeometry, RefusesBadProfilesAndRanges) {
    const StraightTrack t(5);
    TrackMeshGeometry one;
    one.contour = {{0.0f, 0.0f}};
    one.uv_x = {0.0f};
    EXPECT_THROW(one.CreateMeshData(t.points, t.normals, t.tangents, 0, 2), std::invalid_argument);
    TrackMeshGeometry shortUv = TwoPointProfile();
    shortUv.uv_x.pop_back();
    EXPECT_THROW(shortUv.CreateMeshData(t.points, t.normals, t.tangents, 0, 2), std::invalid_argument);
    // Five samples have indices 0..4, so a last index of 5 is out of range; the next call has its
    // ends reversed.
    EXPECT_THROW(TwoPointProfile().CreateMeshData(t.points, t.normals, t.tangents, 3, 5), std::invalid_argument);
    EXPECT_THROW(TwoPointProfile().CreateMeshData(t.points, t.normals, t.tangents, 3, 2), std::invalid_argument);
}
