// The Seeker, Station and New_Kyoto scenery as its creators and the race rely on it: placed through a
// coordinate component, reacting to the music, clear of the road where it spans or lines it.
#include "Content/Levels/New_Kyoto/New_KyotoSceneryTemplates.h"
#include "Content/Levels/Seeker/SeekerSceneryTemplates.h"
#include "Content/Levels/Station/StationSceneryMeshes.h"
#include "Content/Levels/Station/StationSceneryTemplates.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/LevelContents/Room.h"
#include "LevelModules/Seeker.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Korvane::Content;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::LevelModules::LevelContents::Room;

namespace {

constexpr float kRoadHalfWidth = 17.0f; // every theme's road, the car's slide range inside it

// The parameter is a template's name. The templates have to be registered in SetUp before any test
// instantiates one.
class ThemeScenery : public TestSupport::WorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterSeekerSceneryTemplates();
        RegisterStationSceneryTemplates();
        RegisterNew_KyotoSceneryTemplates();
    }

    // The bounds of every mesh below `root`, in its own frame (the templates keep their children unturned).
    static Engine::Bounds MeshBounds(Engine::GameObject& root) {
        // The box starts inside out, with lo at the largest float and hi at the most negative, so
        // the first mesh replaces both. numeric_limits<float>::min() would not do for hi, as it is
        // a tiny positive number. A tree without meshes leaves the box inside out.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        // A std::function captured by reference, because the lambda has to call itself for the
        // children.
        std::function<void(Engine::Transform&)> walk = [&](Engine::Transform& t) {
            if (auto* mf = t.gameObject().GetComponent<Engine::MeshFilter>(); mf && mf->mesh) {
                // Each mesh's box is shifted by its own object's local position alone. The result
                // therefore holds for meshes on the root or directly below it, with the root at
                // the origin and nothing turned or scaled.
                const Engine::Bounds b = mf->mesh->bounds();
                lo = glm::min(lo, b.min + t.localPosition());
                hi = glm::max(hi, b.max + t.localPosition());
            }
            for (Engine::Transform* child : t.children()) walk(*child);
        };
        walk(root.transform());
        return Engine::Bounds::FromMinMax(lo, hi);
    }
};

TEST_P(ThemeScenery, IsAContentObjectPlacedThroughItsCoordinatesThatReactsToTheMusic) {
    Engine::GameObject* go = Engine::Templates::Instantiate(GetParam());
    ASSERT_NE(go, nullptr);
    auto* obj = go->GetComponent<LevelContentObj>();
    ASSERT_NE(obj, nullptr) << "its creator registers it";
    // Compares pointers: the component the content object hands out must be the very one on its
    // own game object, not merely one of the same type.
    EXPECT_EQ(obj->CoordsGoComponent(), go->GetComponent<CoordinatesAnchor::CoordsTr>());
    std::vector<SoundUtils::ISpectrumObserver*> observers;
    go->GetComponentsInChildren<SoundUtils::ISpectrumObserver>(observers, true);
    EXPECT_FALSE(observers.empty()) << "its light follows the music";
    const Engine::Bounds b = MeshBounds(*go);
    // The length of the size vector is the box's diagonal, so a flat 3 by 4 panel, with a diagonal
    // of exactly 5, would still be too small.
    EXPECT_GT(glm::length(b.size()), 5.0f) << "a shape, not a speck";
}

// The template's name also becomes the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique, so a new template's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Templates, ThemeScenery,
                         ::testing::Values(kSeekerArkTemplate, kSeekerCellTemplate, kSeekerHexCellTemplate,
                                           kSeekerMonolithTemplate, kStationRoomTemplates[0], kStationRoomTemplates[1],
                                           kStationRoomTemplates[2], kStationCrateTemplate, kStationAntennaTemplate,
                                           kStationCablesTemplate, kNew_KyotoBuilding0Template,
                                           kNew_KyotoBuilding1Template, kNew_KyotoGateTemplate),
                         [](const auto& info) { return std::string(info.param); });

using ThemeSceneryShapes = ThemeScenery;

// The alias gives the plain tests a suite of their own beside the parameterised one. They loop
// over names themselves, because GetParam is valid only inside a TEST_P.
TEST_F(ThemeSceneryShapes, GatesSpanTheRoadAndCellsHoldItWithRoomOverhead) {
    for (const char* name : {kSeekerArkTemplate, kNew_KyotoGateTemplate, kSeekerCellTemplate}) {
        SCOPED_TRACE(name);
        const Engine::Bounds b = MeshBounds(*Engine::Templates::Instantiate(name));
        // With a half width of 17 the sides must lie beyond x = -22 and x = 22, which makes each
        // of these shapes more than 44 wide.
        EXPECT_LT(b.min.x, -kRoadHalfWidth - 5);
        EXPECT_GT(b.max.x, kRoadHalfWidth + 5);
        EXPECT_LT(b.min.y, 0.0f) << "standing from below the road";
        EXPECT_GT(b.max.y, 25.0f) << "high over the car";
    }
}

TEST_F(ThemeSceneryShapes, TheHexCellsBoxIsItsTileSoTheClearanceTestSeesItsShape) {
    Engine::GameObject* go = Engine::Templates::Instantiate(kSeekerHexCellTemplate);
    const auto* box = go->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger) << "nothing bumps into it";
    const Engine::Bounds b = MeshBounds(*go);
    // Width and depth must match the drawn mesh to within half a unit, so a change to the tile's
    // mesh needs the same change to its collider. The height is only capped.
    EXPECT_NEAR(box->size.x, b.size().x, 0.5f);
    EXPECT_NEAR(box->size.z, b.size().z, 0.5f);
    EXPECT_LT(box->size.y, 2.0f) << "a flat tile";
}

// A room reaches backwards from its origin: its far end is near z = 0 and its near end near minus
// its length. For a length of 100, the mesh's lowest z may lie between -103 and -97. The length
// the room reports has no such slack and must equal the table's entry.
TEST_F(ThemeSceneryShapes, RoomsAreAsLongAsTheyTellTheirCreatorAndEndWhereTheyStand) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kStationRoomTemplates[k]);
        Engine::GameObject* go = Engine::Templates::Instantiate(kStationRoomTemplates[k]);
        auto* room = go->GetComponent<Room>();
        ASSERT_NE(room, nullptr) << "the creator reads its length from the room";
        EXPECT_FLOAT_EQ(room->size.z, kStationRoomLengths[k]);
        const Engine::Bounds b = MeshBounds(*go);
        EXPECT_NEAR(b.max.z, 0.0f, 3.0f) << "the creator puts it where its slot along the track ends";
        EXPECT_NEAR(b.min.z, -kStationRoomLengths[k], 3.0f);
        // -b.min.x is the distance from the centre line to the leftmost point of the room.
        EXPECT_GT(-b.min.x, StationSceneryMeshes::kRoomRadius * 0.9f) << "wide enough for the road to wander";
    }
}

TEST_F(ThemeSceneryShapes, StationDecorationsKeepClearOfTheRoadAndItsWalkways) {
    for (const char* name : {kStationCrateTemplate, kStationAntennaTemplate, kStationCablesTemplate}) {
        SCOPED_TRACE(name);
        auto* obj = Engine::Templates::Instantiate(name)->GetComponent<LevelContentObj>();
        // This reads the figure on the component, not the mesh. 40 is 23 more than the road's half
        // width.
        EXPECT_GE(obj->radius, 40.0f);
    }
}

TEST_F(ThemeSceneryShapes, BuildingsReachFarBelowTheRoadAndTowerOverIt) {
    for (const char* name : {kNew_KyotoBuilding0Template, kNew_KyotoBuilding1Template}) {
        SCOPED_TRACE(name);
        const Engine::Bounds b = MeshBounds(*Engine::Templates::Instantiate(name));
        // With the next check, this makes a building more than 500 units tall, running from below
        // -300 to above 200.
        EXPECT_LT(b.min.y, -300.0f) << "the street never shows their foot";
        EXPECT_GT(b.max.y, 200.0f);
        EXPECT_LT(b.max.x, 70.0f) << "narrower than their least distance from the road";
    }
}

TEST_F(ThemeSceneryShapes, TheCompanionCarriesTheSeekerWithBothRingContainers) {
    Engine::GameObject* go = Engine::Templates::Instantiate(kSeekerCompanionTemplate);
    auto* seeker = go->GetComponent<Korvane::LevelModules::Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_EQ(seeker->coordsTr.get(), go->GetComponent<CoordinatesAnchor::CoordsTr>());
    // Asserted rather than expected, because the container is dereferenced below and a null one
    // would crash the whole test run.
    ASSERT_NE(seeker->s_contrainer.get(), nullptr);
    ASSERT_NE(seeker->l_contrainer.get(), nullptr);
    EXPECT_TRUE(seeker->s_contrainer->IsChildOf(go->transform()));
    EXPECT_GT(seeker->offset_sec, 0.0f) << "ahead of the music";
}

} // namespace
