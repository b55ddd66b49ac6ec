/*
 * Picks the loud beats during the beat walk and leaves the making of each ring to a timeline
 * action. That action creates the ring, places it on the track and then replaces its rotation with
 * a randomly turned one.
 */
#include "LevelModules/LegacyContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;

void LegacyContentCreator::PreGenerateContent() {
    const std::vector<float>& beats = BeatMap();
    // An empty map has no largest element to read, so the peak is 0.
    const float max = beats.empty() ? 0.0f : *std::max_element(beats.begin(), beats.end());
    BeatWalk([&](int i, float t, float t_sec) {
        if (beats[std::size_t(i)] > kRingShare * max) CreateRing(t, t_sec);
    });
    CreateEndWall();
}

void LegacyContentCreator::CreateRing(float t, float t_sec) {
    // Runs kRingLead seconds ahead of the beat: a beat at 30 has its ring made at 25.
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            LevelContentObj* ring = CreateContentObj(ring_prefab);
            if (!ring) return;
            // Planned straight after creation, so the early returns below still leave the ring
            // with an end.
            PlanDestruction(*ring, t_sec, kRingTail);
            PlaceOnSpline(*ring, t, 0.0f, false);
            const ISplineBuilder* spline = PointsCreator();
            CoordinatesAnchor::CoordsTr* coordsTr = ring->CoordsGoComponent();
            if (!spline || !coordsTr) return;
            const glm::vec3 forward(spline->GetBitangent(t, kFrameDelta));
            const glm::vec3 normal(spline->GetNormal(t, kFrameDelta));
            // A zero direction cannot be normalised and gives no axis to turn about.
            if (forward == glm::vec3(0.0f)) return;
            const float turn = Engine::Random::Range(0.0f, kMaxRingTurn);
            const glm::vec3 up = glm::angleAxis(glm::radians(turn), glm::normalize(forward)) * normal;
            coordsTr->SetRotationInCoords(Engine::Rotation::LookRotation(forward, up));
        },
        t_sec - kRingLead);
}

} // namespace Korvane::LevelModules
