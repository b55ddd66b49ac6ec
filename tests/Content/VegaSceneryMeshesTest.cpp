/*
 * Checks the generated ring and obelisk meshes by their geometry alone, with no rendering. The
 * ring is measured against the space it must leave around the road. Each obelisk variant is tested
 * as a closed solid with outward faces, then its edge strips and size are compared with the
 * expected values in its SolidCase.
 */
#include "Content/Levels/Vega/VegaSceneryMeshes.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

using Korvane::Content::VegaSceneryMeshes;

namespace {

TEST(VegaSceneryMeshes, TheRingSpansTheRoadAndItsRailsAroundTheCentreLine) {
    const auto ring = VegaSceneryMeshes::ArcRing();
    ASSERT_TRUE(ring.vertices && ring.uv && ring.triangles);
    float minR = 1e9f, maxR = 0, maxZ = 0;
    for (const glm::vec3& v : *ring.vertices) {
        // The ring's axis is z, so the radius is taken in the xy plane and z only measures
        // thickness.
        const float r = glm::length(glm::vec2(v.x, v.y));
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
        maxZ = std::max(maxZ, std::abs(v.z));
    }
    EXPECT_GT(minR, 26.0f + 0.35f) << "clear of the outer rails";
    EXPECT_LT(maxR, 36.0f);
    EXPECT_LT(maxZ, 1.0f) << "a thin ring, not a tunnel";
    for (const glm::vec2& uv : *ring.uv) EXPECT_TRUE(uv.x == 0.0f || uv.x == 1.0f) << "u runs across the strip";
}

// Each solid: its edge count and the box its collider takes.
struct SolidCase {
    int variant;
    int edges;
    glm::vec3 size;
};

class ObeliskSolidTest : public ::testing::TestWithParam<SolidCase> {};

TEST_P(ObeliskSolidTest, ClosedOutwardFacingSolidWithAGlowingLineOnEveryEdge) {
    const SolidCase& c = GetParam();
    const auto o = VegaSceneryMeshes::MakeObelisk(c.variant);
    const auto& v = *o.body.vertices;
    const auto& n = *o.body.normals;
    const auto& t = *o.body.triangles;

    // Outward: every face normal points away from the centre, and agrees with the winding.
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 a = v[std::size_t(t[i])], b = v[std::size_t(t[i + 1])], d = v[std::size_t(t[i + 2])];
        // A triangle with no area fails too, since its cross product is zero and the dot product
        // below can't be positive.
        const glm::vec3 wound = glm::cross(b - a, d - a);
        // Comparing with the triangle's own middle works because the solid is built around the
        // origin.
        EXPECT_GT(glm::dot(n[std::size_t(t[i])], (a + b + d) / 3.0f), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(wound, n[std::size_t(t[i])]), 0.0f) << "triangle " << i / 3;
    }
    // Closed: every edge (by position) is used once in each direction.
    std::map<std::tuple<float, float, float, float, float, float>, int> directed;
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            // The modulo closes the triangle: k = 2 gives the edge from the third corner back to
            // the first. Corners are matched by exact floats, so neighbouring faces must store
            // identical positions even where they don't share vertices.
            const glm::vec3 a = v[std::size_t(t[i + k])], b = v[std::size_t(t[i + (k + 1) % 3])];
            ++directed[{a.x, a.y, a.z, b.x, b.y, b.z}];
        }
    for (const auto& [edge, count] : directed) {
        const auto& [ax, ay, az, bx, by, bz] = edge;
        const auto back = directed.find({bx, by, bz, ax, ay, az});
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(back != directed.end() && back->second == 1) << "open edge";
    }
    // Two crossed strips of four corners per edge of the solid.
    EXPECT_EQ(o.edges.vertices->size(), std::size_t(c.edges) * 8);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(o.size[i], c.size[i], 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Variants, ObeliskSolidTest,
                         ::testing::Values(SolidCase{0, 16, {18.0312f, 165, 18.0312f}},
                                           SolidCase{1, 30, {21, 150, 18.1865f}}),
                         [](const auto& info) { return "Obelisk" + std::to_string(info.param.variant); });

} // namespace
