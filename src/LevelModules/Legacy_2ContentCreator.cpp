/*
 * Plans the theme's ark and polyhedra from the base class's beat walk, then the end wall.
 * PreGenerateContent only fills the timeline; the objects are made later, when the timeline
 * reaches the beat time minus the lead. Each creation step plans the object's destruction and
 * places it, or does nothing if the template yields no object.
 */
#include "LevelModules/Legacy_2ContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Random.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;
using MathUtils::Vector3d;

void Legacy_2ContentCreator::PreGenerateContent() {
    const std::vector<float>& beats = BeatMap();
    const float max = LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        const float beat = beats[std::size_t(i)];
        // With a largest beat of 0.8, a beat of 0.5 passes both limits (0.4 and 0.16), while 0.3
        // gets polyhedra only.
        if (beat > kArkShare * max) CreateArk(t, t_sec);
        if (beat > kHedraShare * max) CreateDecorations(t, t_sec);
    });
    CreateEndWall();
}

void Legacy_2ContentCreator::CreateArk(float t, float t_sec) {
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            if (LevelContentObj* ark = CreateContentObj(ark0_prefab)) {
                PlanDestruction(*ark, t_sec, kArkTail);
                PlaceOnSpline(*ark, t, 0.0f, false);
            }
        },
        t_sec - kArkLead);
}

void Legacy_2ContentCreator::CreateDecorations(float t, float t_sec) {
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            LevelContentObj* hedra = CreateContentObj(hedra_prefab);
            if (!hedra) return;
            PlanDestruction(*hedra, t_sec, kHedraTail);
            PlaceOnSpline(*hedra, t, 0.0f, false); // rotated like the ark
            // Has to follow PlaceOnSpline, which sets the coordinates and the centre-line position
            // that this step overwrites.
            if (CoordinatesAnchor::CoordsTr* coordsTr = hedra->CoordsGoComponent(); coordsTr && PointsCreator()) {
                const float angle = glm::radians(Engine::Random::Range(0.0f, 360.0f));
                const glm::vec3 side = glm::angleAxis(angle, glm::vec3(0, 0, 1)) * glm::vec3(1, 0, 0);
                // The max keeps the range from reversing: radius 5 with hedraMaxRadius 3 gives a
                // distance of 5.
                const float distance = Engine::Random::Range(hedra->radius, std::max(hedra->radius, hedraMaxRadius));
                coordsTr->SetPosInCoords(PointsCreator()->GetPoint(t) + Vector3d(side) * double(distance));
            }
        },
        t_sec - kHedraLead);
}

} // namespace Korvane::LevelModules
