/*
 * Builds the palms during the beat walk, then the ground, the optional city and the end wall. The
 * city is an object at the track's end that serves as parent for randomly picked buildings, which
 * are queued one action at a time on the timeline. Position, height and heading of a building are
 * all set in the city's local space.
 */
#include "LevelModules/RetroContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Korvane::LevelModules {
namespace {

// Uniform over the unit sphere's surface.
glm::vec3 OnUnitSphere() {
    // Draws again when the vector is too short to divide by its length reliably.
    for (;;) {
        const glm::vec3 v = Engine::Random::insideUnitSphere();
        const float length = glm::length(v);
        if (length > 1e-4f) return v / length;
    }
}

} // namespace

void RetroContentCreator::PreGenerateContent() {
    const float average = Average(BeatMap());
    BeatWalk([&](int i, float t, float t_sec) {
        if (BeatMap()[static_cast<std::size_t>(i)] > kPalmShareOfAverage * average) CreatePalm(t, t_sec);
    });
    CreateGround();
    if (QualityShowsBackground()) CreateCityBackground();
    CreateEndWall();
}

void RetroContentCreator::CreateCityBackground() {
    LevelContents::LevelContentObj* city = CreateAtTrackEnd(cityBackground_prefab);
    if (!city || cityBuildings_prefab.empty()) return;
    // A checked reference, since the queued actions run later and must do nothing if the city is
    // gone by then.
    const Engine::Ref<Engine::GameObject> cityGo(city->gameObject());
    // Rounds up, so a count of 12.3 gives 13 buildings; zero or less gives none.
    const int runs = static_cast<int>(std::ceil(cityBuildingsCount));
    for (int i = 0; i < runs; ++i)
        ActionTimelineObj().Add(
            [this, cityGo] {
                if (Engine::GameObject* go = cityGo.get()) PlaceBuilding(go->transform());
            },
            0.0f);
}

void RetroContentCreator::PlaceBuilding(Engine::Transform& city) {
    const int pick = Engine::Random::Range(0, static_cast<int>(cityBuildings_prefab.size()));
    // Flattens the sphere point to the ground and halves its depth: with radius 100, the direction
    // (0.6, 0.64, 0.48) lands at (60, 0, 24), which gives a rim of about 0.65 below.
    const glm::vec3 v = OnUnitSphere() * cityRadius * glm::vec3(1.0f, 0.0f, 0.5f);
    Engine::GameObject* building = cityBuildings_prefab[static_cast<std::size_t>(pick)].Instantiate(&city);
    if (!building) return;
    Engine::Transform& tr = building->transform();
    if (Engine::Random::Range(0, kUnscaledBuildingOdds) != 0) {
        // Measured against the full radius, so it can reach 1 along x but no more than 0.5
        // straight along z. A zero radius gives 0 instead of a division by zero.
        const float rim = cityRadius > 0 ? glm::length(v) / cityRadius : 0.0f;
        glm::vec3 scale = tr.localScale();
        scale.y *= cityHeiDistribution.Evaluate(rim) * Engine::Random::Range(0.7f, 1.0f);
        tr.SetLocalScale(scale);
    }
    tr.SetLocalRotation(Engine::Rotation::Euler({0.0f, static_cast<float>(Engine::Random::Range(0, 360)), 0.0f}));
    tr.SetLocalPosition(v + cityOffset);
    ConnectSpectrum(*building);
}

} // namespace Korvane::LevelModules
