/*
 * Checks the helpers that build, merge, split and move meshes, using small shapes whose results
 * can be worked out by hand. The quad built by CreateQuad is the common input: four vertices and
 * the triangles 0 1 2 and 0 2 3. Vertex order matters throughout, because the winding of a
 * triangle decides which way its normal points.
 */
#include "MeshUtils/MeshHelper_f.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <numbers>
#include <stdexcept>
#include <vector>

using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-6f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(MeshHelper_f, CalculateNormalsWeighsByAreaAndAccumulates) {
    // Two triangles sharing vertex 0: one in the xz plane (area 2), one in the xy plane (area 0.5).
    const std::vector<glm::vec3> v{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<int> tris{0, 1, 2, 0, 3, 4};
    std::vector<glm::vec3> normals(5, glm::vec3(0.0f));
    MeshHelper_f::CalculateNormals(v, tris, normals);
    // The edges from vertex 0 are (0,0,2) and (2,0,0); their cross product is (0,4,0), twice the
    // area in length.
    ExpectNear(normals[1], {0, 1, 0});
    ExpectNear(normals[4], {0, 0, 1});
    // The raw cross products (0,4,0) and (0,0,1) are added before normalising, so the larger
    // triangle pulls the shared normal towards itself.
    ExpectNear(normals[0], glm::normalize(glm::vec3(0, 4, 1)));

    // What was there before is part of the sum.
    std::vector<glm::vec3> primed(5, glm::vec3(0, -10, 0));
    MeshHelper_f::CalculateNormals(v, tris, primed);
    // (0,-10,0) + (0,4,0) = (0,-6,0), which normalises to -y. A caller who wants fresh normals
    // must therefore pass a zeroed array.
    ExpectNear(primed[1], {0, -1, 0});
}

TEST(MeshHelper_f, BoundsAlwaysHoldTheOrigin) {
    const std::vector<glm::vec3> v{{2, 1, 1}, {3, 2, 5}, {2.5f, 1.5f, 4}};
    const Engine::Bounds b = MeshHelper_f::GetBounds(v);
    // No vertex has a coordinate below 1, so a minimum of 0 can only come from the origin being
    // included.
    EXPECT_EQ(b.min, glm::vec3(0, 0, 0));
    EXPECT_EQ(b.max, glm::vec3(3, 2, 5));
}

TEST(MeshHelper_f, CombineTwoQuads) {
    const std::vector<MeshData_f> parts{MeshHelper_f::CreateQuad(), MeshHelper_f::CreateQuad()};
    std::vector<int> indexes;
    const MeshData_f m = MeshHelper_f::Combine(parts, indexes);
    EXPECT_EQ(m.vertices->size(), 8u);
    EXPECT_EQ(m.normals->size(), 8u);
    EXPECT_EQ(m.uv->size(), 8u);
    EXPECT_EQ(m.colors->size(), 8u);
    // The second quad's indices are raised by the four vertices before it: 0 2 3 becomes 4 6 7.
    EXPECT_EQ(*m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // One entry per part, holding the running vertex total after that part: 4, then 4 + 4 = 8.
    // Part i thus ends just before vertex indexes[i].
    EXPECT_EQ(indexes, (std::vector<int>{4, 8}));
}

TEST(MeshHelper_f, CombineTakesColoursWhereTheyAreAndRefusesIncompleteParts) {
    MeshData_f plain = MeshHelper_f::CreateQuad();
    plain.colors.reset();
    std::vector<int> indexes;
    const MeshData_f m = MeshHelper_f::Combine(std::vector<MeshData_f>{plain, MeshHelper_f::CreateQuad()}, indexes);
    // Only the second part has colours, so there are four of them for eight vertices; the colour
    // count need not match the vertex count.
    EXPECT_EQ(m.colors->size(), 4u);
    EXPECT_FALSE(MeshHelper_f::Combine(std::vector<MeshData_f>{plain}, indexes).colors.has_value());

    MeshData_f noUv = MeshHelper_f::CreateQuad();
    noUv.uv.reset();
    EXPECT_THROW(MeshHelper_f::Combine(std::vector<MeshData_f>{noUv}, indexes), std::invalid_argument);
}

TEST(MeshHelper_f, DetachTrianglesCopiesWhatTheMeshHas) {
    MeshData_f quad = MeshHelper_f::CreateQuad();
    quad.normals.reset();
    const std::vector<MeshData_f> parts = MeshHelper_f::DetachTriangles(quad);
    ASSERT_EQ(parts.size(), 2u);
    // The second triangle is 0 2 3 in the quad. Its corners are copied out in that order, so the
    // part's own indices restart at 0 1 2.
    EXPECT_EQ(*parts[1].vertices, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 1}, {1, 0, 0}}));
    EXPECT_EQ(*parts[1].uv, (std::vector<glm::vec2>{{0, 0}, {1, 1}, {1, 0}}));
    EXPECT_EQ(*parts[1].triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(parts[1].normals.has_value());
    // The quad still has its colours at this point; the detached parts do not carry them over.
    EXPECT_FALSE(parts[1].colors.has_value());
}

TEST(MeshHelper_f, TransformsMoveVerticesOnly) {
    MeshData_f quad = MeshHelper_f::CreateQuad();
    MeshHelper_f::Scale(quad, {2, 1, 3});
    MeshHelper_f::Translate(quad, {1, 1, 1});
    // Corner (1,0,1) scales to (2,0,3) and then moves to (3,1,4). Translating first would give
    // (4,1,6).
    EXPECT_EQ((*quad.vertices)[2], glm::vec3(3, 1, 4));
    MeshHelper_f::Rotate(quad, glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(0, 1, 0)));
    // Vertex 0 is at (1,1,1) by now. The quarter turn about +y takes z to x and x to -z.
    ExpectNear((*quad.vertices)[0], {1, 1, -1});
    EXPECT_EQ((*quad.normals)[0], glm::vec3(0, 1, 0));
}

TEST(MeshHelper_f, TetraIsTurnedUpsideDownWithItsOriginalNormals) {
    const MeshData_f t = MeshHelper_f::CreateTetra();
    // Four faces with three vertices each: corners are not shared, so each face can have its own
    // normal.
    ASSERT_EQ(t.vertices->size(), 12u);
    EXPECT_EQ(t.triangles->size(), 12u);
    EXPECT_EQ(t.colors->size(), 12u);
    // P3 = (0.5, 0.8660254, 0.28867513) translated by (-0.5, 0, -0.43301) and half-turned about z.
    EXPECT_EQ((*t.vertices)[5], glm::vec3(-0.0f, -0.8660254f, 0.28867513f - 0.43301f));
    // P1 = (1, 0, 0) moves to (0.5, 0, -0.43301), then the turn negates x and y. The comparison is
    // exact, so the turn may leave no rounding residue; -0.0f and 0.0f compare equal.
    EXPECT_EQ((*t.vertices)[1], glm::vec3(-0.5f, -0.0f, -0.43301f));
    // The base face P0 P1 P2 winds towards -y before the turn, and its normals keep that.
    ExpectNear((*t.normals)[1], {0, -1, 0}, 1e-6f);
    EXPECT_EQ((*t.uv)[5], glm::vec2(0.5f, 0.8660254f));
}

TEST(MeshHelper_f, ArcLeavesTheLastStepOpen) {
    const MeshData_f arc = MeshHelper_f::CreateArc_shared(1.0f, 2.0f, 2.0f * std::numbers::pi_v<float>, 4);
    ASSERT_EQ(arc.vertices->size(), 8u);
    const std::vector<glm::vec3>& v = *arc.vertices;
    // Vertex i sits at angle i * 2π/4, measured from +z towards +x. The first four form the lower
    // ring, the next four the upper ring at height 2.
    ExpectNear(v[0], {0, 0, 1});
    ExpectNear(v[1], {1, 0, 0});
    ExpectNear(v[2], {0, 0, -1});
    ExpectNear(v[3], {-1, 0, 0});
    ExpectNear(v[7], {-1, 2, 0});
    // Three quads (i = 0..2), none from 3π/2 back to 0.
    EXPECT_EQ(*arc.triangles, (std::vector<int>{0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3}));
    EXPECT_EQ(arc.uv->size(), 8u);
    EXPECT_EQ(arc.colors->size(), 8u);
    // The winding faces the band's inside; vertex 1 has one triangle of the first quad and two of
    // the second.
    ExpectNear((*arc.normals)[1], glm::normalize(glm::vec3(-3, 0, 1)));
    // Vertex 0 belongs only to the first quad, whose two triangles both give (-2,0,-2); no closing
    // quad adds to it.
    ExpectNear((*arc.normals)[0], glm::normalize(glm::vec3(-1, 0, -1)));
}
