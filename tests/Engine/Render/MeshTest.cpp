/*
 * Checks the geometry a mesh derives from its vertices and triangles, and the input it refuses.
 * Most tests start from the same small roof of four vertices and two triangles, then recalculate
 * normals or bounds, replace data or add a coarser level. Indices must stay within the vertices
 * whichever of the two is written, and a refused write throws and leaves the triangles as they
 * were.
 */
#include "Engine/Render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

Engine::Mesh TwoTrianglesSharingAnEdge() {
    // A roof folded along the x axis: both faces lean away from each other.
    Engine::Mesh m;
    const std::vector<glm::vec3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, -1}, {0, 1, 1}};
    m.SetVertices(v);
    // The triangles run along the shared edge 0-1 in opposite directions, so both normals have an
    // upward part: the cross products are (0, 1, 1) and (0, 1, -1).
    const std::vector<int> t = {0, 1, 2, 0, 3, 1};
    m.SetTriangles(t);
    return m;
}

TEST(MeshTest, RecalculateNormalsAveragesFacesOverSharedVertices) {
    Engine::Mesh m = TwoTrianglesSharingAnEdge();
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 4u);
    // The shared edge's vertices get the average of both faces (straight up); the others their own face.
    EXPECT_NEAR(m.normals()[0].y, 1.0f, 1e-6f);
    EXPECT_NEAR(m.normals()[0].z, 0.0f, 1e-6f);
    // Vertex 2 belongs to the first face only, so it keeps (0, 1, 1) scaled to length one, which
    // is the root of 0.5 in y and z.
    EXPECT_NEAR(m.normals()[2].y, glm::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(m.normals()[2].z, glm::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(m.normals()[3].z, -glm::sqrt(0.5f), 1e-6f);
}

TEST(MeshTest, RecalculateBoundsIsTight) {
    Engine::Mesh m = TwoTrianglesSharingAnEdge();
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().min, glm::vec3(0, 0, -1));
    EXPECT_EQ(m.bounds().max, glm::vec3(1, 1, 1));
}

TEST(MeshTest, RejectsTrianglesOutsideTheVertices) {
    Engine::Mesh m = TwoTrianglesSharingAnEdge();
    // With four vertices the highest valid index is 3.
    const std::vector<int> bad = {0, 1, 4};
    EXPECT_THROW(m.SetTriangles(bad), std::invalid_argument);
    const std::vector<int> notTriples = {0, 1};
    EXPECT_THROW(m.SetTriangles(notTriples), std::invalid_argument);
    // Two vertices would leave the existing triangles pointing at 2 and 3, which no longer exist.
    const std::vector<glm::vec3> fewer = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_THROW(m.SetVertices(fewer), std::invalid_argument);
    EXPECT_EQ(m.triangles().size(), 6u) << "a rejected write leaves the mesh as it was";
}

TEST(MeshTest, BoundsCarriedByARotationStayAroundTheBox) {
    const Engine::Bounds unit = Engine::Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1});
    glm::mat4 m(1.0f);
    m = glm::rotate(m, glm::radians(45.0f), glm::vec3(0, 1, 0));
    // Writing the last column directly moves the box by 10 along x without turning that offset.
    m[3] = glm::vec4(10, 0, 0, 1);
    const Engine::Bounds b = unit.Transformed(m);
    // Turned by 45 degrees about y, the corner (1, 1, 1) reaches the root of 2 in x, while y keeps
    // its range from -1 to 1.
    EXPECT_NEAR(b.max.x, 10 + glm::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.min.y, -1.0f, 1e-5f);
}

TEST(MeshLodTest, CoarserLevelsShareTheVerticesAndClampToWhatThereIs) {
    Engine::Mesh m = TwoTrianglesSharingAnEdge();
    EXPECT_EQ(m.lodCount(), 1);
    const std::vector<int> coarse = {0, 1, 2};
    m.SetLodTriangles(1, coarse);
    EXPECT_EQ(m.lodCount(), 2);
    EXPECT_EQ(m.LodTriangles(1), coarse);
    EXPECT_EQ(m.LodTriangles(5), coarse) << "a level past the last draws the last";
    EXPECT_EQ(m.LodTriangles(0).size(), 6u);
    const std::vector<int> bad = {0, 1, 9};
    EXPECT_THROW(m.SetLodTriangles(1, bad), std::invalid_argument);
    // Level 0 is the full mesh and is written through SetTriangles, so it is refused here even
    // with valid indices.
    EXPECT_THROW(m.SetLodTriangles(0, coarse), std::invalid_argument);
    const std::vector<int> t = {0, 1, 2};
    m.SetTriangles(t);
    EXPECT_EQ(m.lodCount(), 1) << "new triangles drop the old levels";
}

} // namespace
