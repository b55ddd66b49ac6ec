/*
 * Drives a TetraGrid through engine frames and checks the mesh it tiles, the threads it builds on,
 * and the life of its sectors and chunks. MakeGrid returns a configured grid before Init, so a
 * test can still change the conditions Init reads. Moving ObserverPositionInCoords and running
 * frames makes the grid add sectors, whose heights come from a journalling generator on background
 * threads, while RunUntilBuilt polls until they are placed. Tests then compare chunk meshes with
 * the shared sample, or follow chunk addresses through the pool. Quality is static state, so it is
 * set before each test and reset after.
 */
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/ITetraChunkGenerator.h"
#include "LevelModules/TetraChunkGo.h"
#include "LevelModules/TetraChunkSector.h"
#include "LevelModules/TetraGrid.h"
#include "Managers/PriorityScheduler.h"
#include "Managers/QualityManager.h"
#include "MeshUtils/MeshHelper_f.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace {

using Korvane::LevelModules::ITetraChunkGenerator;
using Korvane::LevelModules::TetraChunkGo;
using Korvane::LevelModules::TetraChunkSector;
using Korvane::LevelModules::TetraGrid;
using Korvane::Managers::QualityManager;
using Prefs = Korvane::Constants::PrefsConstants;
using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

// Name under which SetUp registers the chunk template and by which MakeGrid's prefab refers to it;
// the two must match.
constexpr const char* kChunkTemplate = "Test_TetraChunk";

// A slope whose every evaluation notes the thread it ran on.
class ThreadJournalGenerator : public ITetraChunkGenerator {
public:
    Korvane::LevelModules::TetraGrid* TetraGrid_module() const override { return grid; }
    void SetTetraGrid_module(TetraGrid* g) override { grid = g; }
    int Seed() const override { return seed; }
    void SetSeed(int s) override { seed = s; }
    // Called from several threads and const, hence the mutable atomic counters. Both checks run on
    // each call, so a call from a thread that is neither main nor a scheduler thread raises no
    // counter and shows up as a short total.
    float GetHei(float x, float z, float xx, float zz) const override {
        if (std::this_thread::get_id() == mainThread) ++onMainThread;
        // rfind with position 0 can match at the start alone, so this is a prefix test that
        // accepts whatever follows the prefix in the thread name.
        if (Korvane::Managers::PriorityScheduler::CurrentThreadName().rfind("PriorityScheduler: ", 0) == 0) ++onScheduler;
        return Height(x, z, xx, zz);
    }
    // Static, so tests can work out expected heights without touching the counters. The four
    // weights differ, so swapped arguments change the result: centroid (10, 20) with vertex (11,
    // 22) gives 0.1 + 0.4 + 0.1 + 0.4 = 1.0.
    static float Height(float x, float z, float xx, float zz) { return 0.01f * x + 0.02f * z + 0.1f * (xx - x) + 0.2f * (zz - z); }

    // Taken when the generator is constructed, which happens with the fixture on the thread that
    // runs the test.
    std::thread::id mainThread = std::this_thread::get_id();
    mutable std::atomic<int> onMainThread{0}, onScheduler{0};
    TetraGrid* grid = nullptr;
    // Starts at a value no test sets, so reading 17 after Init proves the grid passed its seed on.
    int seed = -1;
};

// The fixture owns the generator and the grid holds a plain pointer to it. Each test gets a new
// fixture object, so the counters start at zero.
class TetraGridTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // High quality has to be in force before Init, because a grid initialised at low quality
        // builds no sectors.
        QualityManager::SetQuality(Prefs::prefs_quality_high, 0);
        Engine::Templates::Register(kChunkTemplate, [](Engine::GameObject& root) {
            root.AddComponent<Engine::MeshFilter>();
            root.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
                std::make_shared<Engine::Material>(Engine::Shader::Find("unlit")));
            // Added last, so the mesh filter and renderer that the chunk exposes as Mf() and Mr()
            // are already on the object.
            root.AddComponent<TetraChunkGo>();
        });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // Runs after the world is gone, so the quality a test chose does not carry over to the
        // next one.
        QualityManager::Reinitialise();
    }

    // The grid belongs to its game object, so the reference is good only until DestroyModule or
    // the end of the world. The numbers are distinct so that each can be recognised in the result:
    // -7 as the chunk's y, -60 as the spike tips, 200 and 30 in the material.
    TetraGrid& MakeGrid() {
        auto& go = Engine::GameObject::Create("TetraGrid");
        TetraGrid& grid = go.AddComponent<TetraGrid>();
        grid.gridSizeX = 3;
        grid.gridSizeZ = 2;
        grid.sectorSize = {40, 40};
        grid.sectorLifetime = 0.5f;
        grid.offset = {0, -7, 0};
        grid.sectorDensX = 4;
        grid.sectorDensZ = 3;
        grid.height = 2;
        grid.bottomVertexHei = -60;
        grid.fadeRadius0 = 100;
        grid.fadeRadius1 = 200;
        grid.fadeHeight = 30;
        grid.tetraChunkGoPrefab = {kChunkTemplate};
        grid.SetCoords(coords);
        grid.SetSeed(17);
        grid.SetGenerator(&generator);
        return grid;
    }
    // Frames with a pause each, so the background threads get their turn on a busy machine.
    template <class Pred>
    static bool RunUntilBuilt(Pred done) {
        // At least 3 seconds of pauses before giving up, so a build that hangs fails the test
        // instead of blocking it.
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more look, since the last frame may have been the one that finished the work.
        return done();
    }
    // CanBeDestroyed serves as the sign that a sector is no longer being built. An empty grid also
    // passes, so callers check the sector count as well.
    static bool AllPlaced(const TetraGrid& grid) {
        for (const auto& s : grid.Grid()->Sectors())
            if (!s->CanBeDestroyed()) return false;
        return true;
    }
    // Sectors that have no chunk yet are skipped, so the set can be smaller than the sector count.
    // The cast is unchecked and relies on this grid holding TetraChunkSector objects.
    static std::set<TetraChunkGo*> Chunks(const TetraGrid& grid) {
        std::set<TetraChunkGo*> chunks;
        for (const auto& s : grid.Grid()->Sectors())
            if (auto* c = static_cast<TetraChunkSector&>(*s).TetraChunk()) chunks.insert(c);
        return chunks;
    }

    TestSupport::TempHome home;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords = std::make_shared<CoordinatesAnchor::CoordsSystem>(2000, true, false, true);
    ThreadJournalGenerator generator;
};

TEST_F(TetraGridTest, TheTemplateTilesInterlockingSpikesFittedToTheSectorWithTheirCentroidsInTheColours) {
    const MeshData_f s0 = MeshHelper_f::CreateTetra();
    MeshData_f s1 = MeshHelper_f::CreateTetra();
    // A half turn about y gives the mirror partner that fills the gaps between the unturned
    // spikes.
    MeshHelper_f::Rotate(s1, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    const MeshData_f sample = TetraGrid::CreateSample(s0, s1, 3, 4, 3, {40, 30}, {1, 2});
    // Four by three tiles, each a tetrahedron of 4 faces with 3 unshared vertices, make 144
    // vertices.
    ASSERT_EQ(sample.vertices->size(), 4u * 3u * 12u);
    const Engine::Bounds b = MeshHelper_f::GetBounds(*sample.vertices);
    EXPECT_NEAR(b.min.x, 0, 1e-4);
    EXPECT_NEAR(b.min.z, 0, 1e-4);
    EXPECT_NEAR(b.max.x, 40, 1e-3);
    EXPECT_NEAR(b.max.z, 60, 1e-3) << "the local size stretches z twice";
    EXPECT_NEAR(b.min.y, -3, 1e-5) << "tips at the spike depth";
    EXPECT_NEAR(b.max.y, 0, 1e-5) << "tops at zero";
    for (std::size_t tile = 0; tile < 12; ++tile) {
        glm::vec2 mean(0);
        // Each corner occurs in three faces, so averaging all 12 vertices weighs the four corners
        // equally and gives the centroid in x and z.
        for (std::size_t v = tile * 12; v < tile * 12 + 12; ++v) mean += glm::vec2((*sample.vertices)[v].x, (*sample.vertices)[v].z);
        mean /= 12.0f;
        for (std::size_t v = tile * 12; v < tile * 12 + 12; ++v) {
            // Red carries the centroid's x and blue its z; the height generator later reads them
            // back as its first two arguments.
            EXPECT_NEAR((*sample.colors)[v].r, mean.x, 1e-3);
            EXPECT_NEAR((*sample.colors)[v].b, mean.y, 1e-3);
        }
    }
    // Neighbours alternate, also across rows (4 per row: the second row starts turned).
    EXPECT_NE((*sample.vertices)[0].z < (*sample.vertices)[2].z, (*sample.vertices)[12].z < (*sample.vertices)[14].z);
    // The half turn reverses the z order of a tile's first and third vertex, so that order tells
    // the two shapes apart. Vertex 48 opens tile 4 (48 / 12), which must be turned like tile 0,
    // while tile 1 at vertex 12 must be the reverse.
    EXPECT_EQ((*sample.vertices)[0].z < (*sample.vertices)[2].z, (*sample.vertices)[48].z < (*sample.vertices)[50].z);
}

TEST_F(TetraGridTest, SectorsAreBuiltOnSchedulerThreadsOnlyAndPlacedAtTheirKeys) {
    TetraGrid& grid = MakeGrid();
    grid.Init();
    EXPECT_EQ(generator.grid, &grid);
    EXPECT_EQ(generator.seed, 17);
    grid.ObserverPositionInCoords = {100, 0, 50};
    ASSERT_TRUE(RunUntilBuilt([&] { return grid.Grid()->Count() == 6 && AllPlaced(grid); }));
    EXPECT_EQ(generator.onMainThread, 0) << "the main thread never builds a sector";
    // 6 sectors of 12 spikes make 648 calls. Of a spike's 12 vertices 9 are copies of its tops and
    // 3 of its tip, and the tip takes a fixed height without asking the generator. A sector built
    // twice would push the count over.
    EXPECT_EQ(generator.onScheduler, 6 * 4 * 3 * 9) << "the three tops of every spike, once per sector";

    const glm::vec2 pivot = grid.Pivot();
    // The window is centred on the observer: half of 3 x 40 is 60 and half of 2 x 40 is 40, so the
    // pivot is (40, 10).
    EXPECT_EQ(pivot, glm::vec2(100 - 60, 50 - 40));
    for (const auto& s : grid.Grid()->Sectors()) {
        auto& sector = static_cast<TetraChunkSector&>(*s);
        TetraChunkGo* chunk = sector.TetraChunk();
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(chunk->gameObject().name(), "TetraChunkGo");
        EXPECT_EQ(chunk->Sector(), &sector);
        // A key is a 2D position whose y component holds the world's z; the height comes from the
        // grid's offset.
        EXPECT_EQ(chunk->PosInCoords(), MathUtils::Vector3d(sector.Key().x, -7, sector.Key().y));
        const Engine::Mesh& mesh = *chunk->Mf()->mesh;
        const auto& sample = *grid.SectorMesh();
        for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
            const glm::vec3 t = (*sample.vertices)[v];
            const glm::vec4 c = (*sample.colors)[v];
            // Tops lie at y 0 in the sample and tips below, so the sign of y decides which rule
            // applies. Sample positions are local to the sector, so the key is added to centroid
            // and vertex alike, which lets neighbouring sectors continue one slope.
            const float expected = t.y > -0.01f ? ThreadJournalGenerator::Height(c.r + sector.Key().x, c.b + sector.Key().y,
                                                                                t.x + sector.Key().x, t.z + sector.Key().y)
                                                : -60.0f;
            ASSERT_FLOAT_EQ(mesh.vertices()[v].y, expected);
        }
        EXPECT_GE(mesh.bounds().extents().y, 1000000.0f) << "never culled for its height";
        const Engine::Material& material = *chunk->Mr()->sharedMaterial();
        EXPECT_TRUE(chunk->Mr()->hasOwnMaterial());
        EXPECT_EQ(material.GetFloat("_FadeRadius1"), 200);
        EXPECT_EQ(material.GetFloat("_FadeHeight"), 30);
    }
}

TEST_F(TetraGridTest, ExpiredSectorsReturnTheirChunksToThePoolAndNewSectorsRefillThem) {
    TetraGrid& grid = MakeGrid();
    grid.Init();
    ASSERT_TRUE(RunUntilBuilt([&] { return grid.Grid()->Count() == 6 && AllPlaced(grid); }));
    const std::set<TetraChunkGo*> first = Chunks(grid);
    TetraChunkGo* anyChunk = *first.begin();
    // Copied by value, because the chunk's mesh is about to be refilled and a reference would
    // compare it with itself.
    const std::vector<int> triangles = anyChunk->Mf()->mesh->triangles();
    const std::vector<glm::vec2> uv = anyChunk->Mf()->mesh->uv();

    // One sector along +z: a new row of three, and the row left behind expires half a second later.
    grid.ObserverPositionInCoords = {0, 0, 40};
    Frames(1);
    // The 6 old sectors plus 3 new ones: the row left behind stays until its lifetime runs out.
    EXPECT_EQ(grid.Grid()->Count(), 9u);
    ASSERT_TRUE(RunUntilBuilt([&] { return grid.Grid()->Count() == 6; }));
    EXPECT_EQ(grid.Pool().Count(), 3);
    std::set<TetraChunkGo*> pooled;
    for (TetraChunkGo* c : first)
        if (!c->gameObject().activeSelf()) {
            pooled.insert(c);
            // An idle chunk is parked at a fixed height as well as being switched off.
            EXPECT_EQ(c->PosInCoords().y, TetraChunkGo::kPooledY);
        }
    EXPECT_EQ(pooled.size(), 3u);

    // One more row ahead: its sectors take the pooled chunks instead of making new ones.
    grid.ObserverPositionInCoords = {0, 0, 80};
    Frames(1);
    ASSERT_EQ(grid.Grid()->Count(), 9u);
    ASSERT_TRUE(RunUntilBuilt([&] { return grid.Grid()->Count() == 6 && AllPlaced(grid); }));
    const std::set<TetraChunkGo*> now = Chunks(grid);
    std::set<TetraChunkGo*> newRow;
    for (TetraChunkGo* c : now)
        if (c->Sector()->Key().y == 80) newRow.insert(c);
    // Compares addresses, so a new chunk in the row fails even if its contents are right.
    EXPECT_EQ(newRow, pooled) << "the new row refilled the pooled chunks instead of making new ones";
    EXPECT_EQ(grid.Pool().Count(), 3) << "the row left behind went back";
    for (TetraChunkGo* c : now) {
        EXPECT_TRUE(c->gameObject().activeSelf());
        EXPECT_EQ(c->Mf()->mesh->triangles(), triangles) << "a refill keeps the triangles";
        EXPECT_EQ(c->Mf()->mesh->uv(), uv);
        EXPECT_EQ(c->PosInCoords().x, c->Sector()->Key().x);
        EXPECT_EQ(c->PosInCoords().z, c->Sector()->Key().y);
    }
    EXPECT_EQ(generator.onMainThread, 0);
}

TEST_F(TetraGridTest, AtLowQualityTheGridBuildsNothing) {
    QualityManager::SetQuality(Prefs::prefs_quality_low, 2);
    TetraGrid& grid = MakeGrid();
    grid.Init();
    // Raised again before any frame runs, so an empty grid can only come from what Init read.
    QualityManager::SetQuality(Prefs::prefs_quality_high, 0); // read once, at Init
    Frames(30);
    EXPECT_EQ(grid.Grid()->Count(), 0u);
    EXPECT_EQ(generator.onScheduler + generator.onMainThread, 0);
}

TEST_F(TetraGridTest, DestroyModuleEndsEverySectorAndTheIdleChunks) {
    TetraGrid& grid = MakeGrid();
    grid.Init();
    ASSERT_TRUE(RunUntilBuilt([&] { return grid.Grid()->Count() == 6 && AllPlaced(grid); }));
    // These references read empty once their object is destroyed, which plain pointers could not
    // show.
    std::vector<Engine::Ref<TetraChunkGo>> chunks;
    for (TetraChunkGo* c : Chunks(grid)) chunks.emplace_back(c);
    Engine::Ref<TetraGrid> alive(&grid);
    // Ten sectors away, so the new window shares no sector with the old one.
    grid.ObserverPositionInCoords = {0, 0, 400};
    Frames(1); // a fresh window whose sectors are still being built
    grid.DestroyModule();
    // Gives builds that were under way at the time of destruction the chance to finish and,
    // wrongly, place a chunk.
    Frames(30);
    EXPECT_FALSE(alive);
    for (const auto& c : chunks) EXPECT_FALSE(c) << "idle chunks are destroyed";
    EXPECT_EQ(Engine::FindObjectOfType<TetraChunkGo>(), nullptr) << "no pending sector made one afterwards";
}

TEST_F(TetraGridTest, AGeneratorComponentThatIsNoGeneratorFailsInit) {
    auto& go = Engine::GameObject::Create("TetraGrid");
    TetraGrid& grid = go.AddComponent<TetraGrid>();
    // MakeGrid is not used here because it sets a valid generator. Init has to cast this component
    // to the generator interface, and a failed reference cast throws std::bad_cast.
    grid.generatorComponent = &go.AddComponent<Engine::MeshFilter>();
    EXPECT_THROW(grid.Init(), std::bad_cast);
}

} // namespace
