/*
 * Plans a level's scenery in a single walk over the beats: loud beats get an ark, and a running
 * timestamp decides when the next building is due. Both go through the base class's planning
 * calls, which receive the lead and tail times and a callback that picks the template. The end
 * wall is added after the walk.
 */
#include "LevelModules/New_KyotoContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Random.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <vector>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;

void New_KyotoContentCreator::PreGenerateContent() {
    const std::vector<float>& beats = BeatMap();
    const float max = LargestBeat();
    float lastBuilding = 0;
    BeatWalk(
        [&](int i, float t, float t_sec) {
            if (beats[std::size_t(i)] > kArkShare * max) CreateArk(t, t_sec);
            // Measured from the last building placed, not on a fixed grid: with a step of 1, beats
            // at 0.6, 1.2, 1.9 and 2.3 s give buildings at 1.2 and 2.3.
            if (t_sec - lastBuilding > buildingStep) {
                CreateBuilding(t, t_sec);
                lastBuilding = t_sec;
            }
        },
        {kCrystalGap, kLaneChangeGap});
    CreateEndWall();
}

void New_KyotoContentCreator::CreateArk(float t, float t_sec) {
    PlanOnCentreLine(t, t_sec, kArkLead, kArkTail, [this]() -> const Engine::TemplateRef& { return ark0_prefab; });
}

void New_KyotoContentCreator::CreateBuilding(float t, float t_sec) {
    // Each building shows for its own time, so the street never pops in as one block.
    const float d = kBuildingBaseLead + Engine::Random::Range(0.0f, buildingOffset_Tmax);
    // The tail follows the drawn lead: a draw of 5 gives a lead of 35 s and a tail of 70 s.
    PlanScenery(
        t_sec, d, 2 * d,
        [this]() -> const Engine::TemplateRef& { return Engine::Random::Range(0, 2) == 0 ? building0_prefab : building1_prefab; },
        [this, t](LevelContentObj&, CoordinatesAnchor::CoordsTr& coordsTr) {
            const ISplineBuilder& spline = *PointsCreator();
            const double side = Engine::Random::Range(0, 2) == 0 ? -1.0 : 1.0;
            const double shift = side * Engine::Random::Range(buildingOffset_Xmin, buildingOffset_Xmax);
            coordsTr.SetPosInCoords(spline.GetPoint(t) + spline.GetTangent(t, kFrameDelta) * shift);
            coordsTr.SetRotationInCoords(glm::quat(1, 0, 0, 0));
        });
}

} // namespace Korvane::LevelModules
