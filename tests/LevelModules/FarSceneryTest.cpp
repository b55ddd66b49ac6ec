/*
 * Checks where scenery appears as the observer nears its place: held at `distance` while the place
 * is farther off, and at the place itself once it is nearer. Both tests set the place and the
 * observer, then run a frame before they read the transform, because the shown position is worked
 * out during the frame.
 */
#include "LevelModules/FarScenery.h"

#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace {

class FarSceneryTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        coords = std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, false, true);
        observer = &Engine::GameObject::Create("Observer");
        coords->Observer = &observer->transform();
        auto& city = Engine::GameObject::Create("City");
        place = &city.AddComponent<CoordinatesAnchor::CoordsTr>();
        place->SetCoords(coords);
        city.AddComponent<Korvane::LevelModules::FarScenery>().distance = 3000;
    }

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords;
    Engine::GameObject* observer = nullptr;
    CoordinatesAnchor::CoordsTr* place = nullptr;
};

TEST_F(FarSceneryTest, FarAwayItStandsOnTheHorizonTowardsItsPlaceAtItsOwnHeight) {
    place->SetPosInCoords({0, 40, 20000});
    observer->transform().SetPosition({300, 15, 1000});
    Frames(1);
    const glm::vec3 shown = place->transform().position();
    // Measured over x and z alone; the heights, 15 and 40, take no part.
    EXPECT_NEAR(glm::distance(glm::vec2(shown.x, shown.z), glm::vec2(300, 1000)), 3000.0f, 0.05f);
    EXPECT_EQ(shown.y, 40.0f);
    // On the line from the observer to its place.
    const glm::vec2 towards = glm::normalize(glm::vec2(-300, 19000));
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(shown.x - 300, shown.z - 1000)), towards), 1.0f, 1e-5f);

    observer->transform().SetPosition({300, 15, 9000}); // it follows the observer in
    Frames(1);
    // From (300, 9000) to (0, 20000) is -300 across and 11000 along, and 11000 / 11004 is the
    // factor 0.9996.
    EXPECT_NEAR(place->transform().position().z, 9000.0f + 3000.0f * 0.9996f, 2.0f);
}

TEST_F(FarSceneryTest, NearerThanItsDistanceItStandsAtItsTruePlace) {
    place->SetPosInCoords({100, 40, 20000});
    observer->transform().SetPosition({0, 15, 18000});
    Frames(1);
    // The place is about 2002 away, under the 3000 limit, so the match is exact.
    EXPECT_EQ(place->transform().position(), glm::vec3(100, 40, 20000));
}

} // namespace
