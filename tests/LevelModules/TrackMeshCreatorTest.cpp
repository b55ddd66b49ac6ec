/*
 * Checks that the mesh creator, as a component in an engine world, takes its profile from marker
 * transforms and sweeps it along a range of track samples into a mesh. CreateMesh gets parallel
 * arrays of points, normals and tangents, the first and last sample index, and two flags that
 * switch on bounds and normals. Both ends of the range are included, and vertices are relative to
 * the first sample.
 */
#include "LevelModules/TrackMeshCreator.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/Mesh.h"
#include "Support/WorldFixture.h"

#include <vector>

using Korvane::LevelModules::TrackMeshCreator;
using MathUtils::Vector3d;

namespace {

class TrackMeshCreatorTest : public TestSupport::WorldFixture {};

} // namespace

TEST_F(TrackMeshCreatorTest, MarkersDefineTheProfileAndTheMeshGetsBoundsAndNormals) {
    Engine::World::Get().BeginConstruction(); // set by its template are in place before Awake
    auto& root = Engine::GameObject::Create("strip");
    std::vector<Engine::Ref<Engine::Transform>> markers;
    for (glm::vec3 p : {glm::vec3(-2, 0.5f, 9), glm::vec3(2, 0.5f, -9)}) {
        auto& marker = Engine::GameObject::Create("marker");
        marker.transform().SetParent(&root.transform());
        marker.transform().SetLocalPosition(p);
        markers.emplace_back(&marker.transform());
    }
    auto& creator = root.AddComponent<TrackMeshCreator>();
    creator.contourGizmo = markers;
    creator.uv_x = {0.0f, 1.0f};
    Engine::World::Get().EndConstruction();
    // Only x and y of a marker reach the profile; the z values 9 and -9 are dropped.
    EXPECT_EQ(creator.contour, (std::vector<glm::vec2>{{-2, 0.5f}, {2, 0.5f}}));

    std::vector<Vector3d> points, normals, tangents;
    for (int i = 0; i < 6; ++i) {
        points.emplace_back(100.0, 0.0, 10.0 * i);
        normals.push_back(Vector3d::up);
        tangents.push_back(Vector3d::right);
    }
    // Samples 2..5 are four rows of two points, so 8 vertices, with three quads between them. The
    // first sample, (100, 0, 20), is subtracted, which is why the bounds run over x -2..2 and z
    // 0..30.
    const auto mesh = creator.CreateMesh(points, normals, tangents, 2, 5, true, true);
    EXPECT_EQ(mesh->vertexCount(), 8);
    EXPECT_EQ(mesh->triangles().size(), 3u * 2 * 3);
    EXPECT_EQ(mesh->bounds().min, glm::vec3(-2, 0.5f, 0));
    EXPECT_EQ(mesh->bounds().max, glm::vec3(2, 0.5f, 30));
    ASSERT_EQ(mesh->normals().size(), 8u);
    // The strip faces up: rows run along +z, the profile along +x.
    EXPECT_NEAR(mesh->normals()[0].y, 1.0f, 1e-6f);
}

namespace {

struct StraightTrack {
    std::vector<Vector3d> points, normals, tangents;
    explicit StraightTrack(int n) {
        for (int i = 0; i < n; ++i) {
            points.emplace_back(0, 0, i);
            normals.emplace_back(0, 1, 0);
            tangents.emplace_back(1, 0, 0);
        }
    }
};

TrackMeshCreator& FlatStrip() {
    auto& creator = Engine::GameObject::Create("road").AddComponent<TrackMeshCreator>();
    // The profile is set directly here, so these tests need no markers and no construction phase.
    creator.contour = {{-1, 0}, {1, 0}};
    creator.uv_x = {0, 1};
    return creator;
}

} // namespace

TEST_F(TrackMeshCreatorTest, ATwoPointProfileOverSamples10To14GivesTenVerticesAndEightTriangles) {
    const StraightTrack track(20);
    auto mesh = FlatStrip().CreateMesh(track.points, track.normals, track.tangents, 10, 14, true, true);
    ASSERT_EQ(mesh->vertexCount(), 10);
    EXPECT_EQ(mesh->triangles().size(), 8u * 3);
    // The v coordinate runs from 0 to 1 over the range: row 1 of samples 10..14 gets 1 / 4 = 0.25.
    const float v[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int row = 0; row < 5; ++row) {
        EXPECT_FLOAT_EQ(mesh->uv()[row * 2].y, v[row]);
        EXPECT_FLOAT_EQ(mesh->uv()[row * 2 + 1].x, 1.0f);
    }
    EXPECT_EQ(mesh->vertices()[0], glm::vec3(-1, 0, 0)) << "the first row is centred on the origin";
    EXPECT_EQ(mesh->vertices()[1], glm::vec3(1, 0, 0));
    for (const glm::vec3& n : mesh->normals()) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST_F(TrackMeshCreatorTest, WithoutTheFlagsNoBoundsOrNormalsAreComputed) {
    const StraightTrack track(5);
    auto mesh = FlatStrip().CreateMesh(track.points, track.normals, track.tangents, 1, 4, false, false);
    EXPECT_TRUE(mesh->normals().empty());
    // The strip is 2 wide and 3 long, so a zero maximum shows that the bounds were left untouched.
    EXPECT_EQ(mesh->bounds().max, glm::vec3(0));
}
