/*
 * Checks that mesh data, whose arrays are optional, survives the trip into an Engine::Mesh and
 * back, and that a mesh already in use can be refilled with a smaller one.
 */
#include "MeshUtils/MeshData_f.h"

#include "Engine/Render/Mesh.h"
#include "MeshUtils/MeshHelper_f.h"

#include <gtest/gtest.h>

using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

TEST(MeshData_f, RoundTripsThroughAnEngineMesh) {
    const MeshData_f quad = MeshHelper_f::CreateQuad();
    const std::shared_ptr<Engine::Mesh> mesh = quad.ToMesh();
    EXPECT_EQ(mesh->vertices(), *quad.vertices);
    EXPECT_EQ(mesh->triangles(), *quad.triangles);

    const MeshData_f back(*mesh);
    EXPECT_EQ(*back.vertices, *quad.vertices);
    EXPECT_EQ(*back.normals, *quad.normals);
    EXPECT_EQ(*back.uv, *quad.uv);
    EXPECT_EQ(*back.colors, *quad.colors);
    EXPECT_EQ(*back.triangles, *quad.triangles);
}

TEST(MeshData_f, MissingArraysStayAbsentAndMeshesCanShrink) {
    Engine::Mesh mesh;
    MeshHelper_f::CreateTetra().ToMesh(mesh); // 12 vertices

    MeshData_f small;
    small.vertices = std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    small.triangles = std::vector<int>{0, 2, 1};
    small.ToMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 3);
    // Refilling must also drop the arrays the source lacks, or the tetra's old normals would stay
    // beside three new vertices.
    EXPECT_TRUE(mesh.normals().empty());

    const MeshData_f copy(mesh);
    // An empty array in the mesh reads back as an absent optional, not as an empty vector.
    EXPECT_FALSE(copy.normals.has_value());
    EXPECT_FALSE(copy.colors.has_value());
    // Copies are deep.
    MeshData_f deep = copy;
    (*deep.vertices)[0].x = 9;
    EXPECT_EQ((*copy.vertices)[0].x, 0);
}
