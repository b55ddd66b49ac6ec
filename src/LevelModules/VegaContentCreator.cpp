/*
 * Compares each beat with the largest one to decide where arcs and obelisks go, then adds the end
 * wall. Both are only planned during the beat walk. An obelisk's template, offset and rotation are
 * drawn when its timeline entry runs, after which ClearTheTrack tests it against the road and has
 * the last word on where it stands.
 */
#include "LevelModules/VegaContentCreator.h"

#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "Logic/MusicalLevelLogic.h"

#include <algorithm>
#include <vector>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;
using MathUtils::Vector3d;

void VegaContentCreator::PreGenerateContent() {
    const std::vector<float>& beats = BeatMap();
    const float max = LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        const float beat = beats[std::size_t(i)];
        // With a largest beat of 10, a beat of 7 gets an arc and an obelisk, a beat of 5 only an
        // obelisk, and a beat of 4 neither.
        if (beat > kArcShare * max) CreateArc(t, t_sec);
        if (beat > kObeliskShare * max) CreateObelisk(t, t_sec);
    });
    CreateEndWall();
}

void VegaContentCreator::CreateArc(float t, float t_sec) {
    PlanOnCentreLine(t, t_sec, kArcLead, kArcTail, [this]() -> const Engine::TemplateRef& { return arc_prefab; });
}

void VegaContentCreator::CreateObelisk(float t, float t_sec) {
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            const Engine::TemplateRef& prefab = Engine::Random::Range(0, 2) == 0 ? obelisk0_prefab : obelisk1_prefab;
            LevelContentObj* obelisk = CreateContentObj(prefab);
            if (!obelisk) return;
            // Planned before the placing, so an obelisk that has no coordinates component is
            // removed on time too.
            PlanDestruction(*obelisk, t_sec, kObeliskTail);
            if (CoordinatesAnchor::CoordsTr* coordsTr = obelisk->CoordsGoComponent(); coordsTr && PointsCreator()) {
                coordsTr->SetCoords(Coords());
                const glm::vec3 unit = Engine::Random::insideUnitSphere();
                Vector3d r = Vector3d::Scale(Vector3d(unit), obeliskVolume);
                // Offsets that are too short are stretched along their own direction: with a
                // minimum of 50, (0, 0, 20) becomes (0, 0, 50).
                if (r.Magnitude() < obeliskMinDistance) r = r.Normalized() * double(obeliskMinDistance);
                coordsTr->SetPosInCoords(PointsCreator()->GetPoint(t) + r);
                coordsTr->SetRotationInCoords(Engine::Random::rotationUniform());
                // Must follow the placing, because it tests the box where the obelisk now stands.
                ClearTheTrack(*obelisk, t);
            }
            ConnectSpectrum(obelisk->gameObject());
        },
        t_sec - kObeliskLead);
}

void VegaContentCreator::ClearTheTrack(LevelContentObj& obelisk, float t) {
    CoordinatesAnchor::CoordsTr* coordsTr = obelisk.CoordsGoComponent();
    const ISplineBuilder* spline = PointsCreator();
    const auto* box = obelisk.gameObject().GetComponentInChildren<Engine::BoxCollider>();
    const Logic::MusicalLevelLogic* logic = LevelLogic();
    const float slideMax = logic ? logic->_slideMax : 0.0f;

    // The corridor: wide enough for the car's whole slide range, tall and long enough that nothing
    // near the track point hangs over the road.
    const Vector3d p = spline->GetPoint(t);
    const glm::vec3 centre = Coords() ? Coords()->CoordsPosToScene(p) : static_cast<glm::vec3>(p);
    // These are half sizes: a _slideMax of 3 makes the corridor 24 wide and 800 tall and long.
    const glm::vec3 halfExtents(4.0f * slideMax, 400.0f, 400.0f);
    const glm::quat along = Engine::Rotation::LookRotation(static_cast<glm::vec3>(spline->GetBitangent(t, kFrameDelta)),
                                                           static_cast<glm::vec3>(spline->GetNormal(t, kFrameDelta)));
    std::vector<Engine::Collider*> hits;
    for (int test = 1; test <= kObeliskTries; ++test) {
        Engine::Physics::OverlapBox(centre, halfExtents, along, hits, kClearanceLayers,
                                    Engine::QueryTriggerInteraction::Collide);
        // Only the obelisk's own box matters here; other colliders in the corridor are ignored.
        if (std::find(hits.begin(), hits.end(), box) == hits.end()) return;
        // No new turn after the last test, since nothing would check it; 15 tests allow 14 turns.
        if (test < kObeliskTries) coordsTr->SetRotationInCoords(Engine::Random::rotationUniform());
    }
    // Moved far away rather than destroyed, as the removal already planned will still take it.
    coordsTr->SetPosInCoords(Vector3d(0, kOutOfSightY, 0));
}

} // namespace Korvane::LevelModules
