#pragma once
#include "Engine/Core/Templates.h"
#include "Engine/Math/AnimationCurve.h"
#include "LevelModules/PalmContentCreator.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Transform;
}

namespace Korvane::LevelModules {

// The Retro theme's content: the beat walk with palms on beats above 0.7 of the average, ground
// tiles, and (at every quality but the minimal one) the city far ahead at the track's end, its
// buildings scattered over a flat ellipse, each as tall as a height curve gives for its distance
// from the centre.
class RetroContentCreator : public PalmContentCreator {
public:
    static constexpr int kUnscaledBuildingOdds = 50; // one building in this many keeps its template height

    // Set by the template or scene that builds it.
    Engine::TemplateRef cityBackground_prefab;
    std::vector<Engine::TemplateRef> cityBuildings_prefab; // the building templates
    Engine::AnimationCurve cityHeiDistribution;            // height factor by distance from the centre, 0..1
    float cityBuildingsCount = 0;
    float cityRadius = 0;
    glm::vec3 cityOffset{0.0f};

    void PreGenerateContent() override;

private:
    void CreateCityBackground();
    void PlaceBuilding(Engine::Transform& city);
};

} // namespace Korvane::LevelModules
