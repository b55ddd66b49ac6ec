/*
 * Runs the beat walk with two independent conditions, loudness for palms and elapsed time for
 * mountains, then adds ground, background and end wall. Mountains are queued on the action
 * timeline ahead of their beat and choose side and rotation when the action runs. They are placed
 * from the track's position, but sideways along the world x axis and not across the track's
 * direction.
 */
#include "LevelModules/Retro_2ContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::LevelModules {

void Retro_2ContentCreator::PreGenerateContent() {
    const float average = Average(BeatMap());
    float lastMountain = 0;
    BeatWalk([&](int i, float t, float t_sec) {
        if (BeatMap()[static_cast<std::size_t>(i)] > kPalmShareOfAverage * average) CreatePalm(t, t_sec);
        // Counts from 0 at the start, so the first range waits until more than one full interval
        // has passed.
        if (t_sec - lastMountain > mountainsDelta_sec) {
            CreateMountains(t, t_sec);
            lastMountain = t_sec;
        }
    });
    CreateGround();
    if (QualityShowsBackground()) CreateBackground();
    CreateEndWall();
}

void Retro_2ContentCreator::CreateMountains(float t, float t_sec) {
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            LevelContents::LevelContentObj* range = CreateContentObj(mountains_prefab);
            if (!range) return;
            PlanDestruction(*range, t_sec, kMountainTail);
            int draw = 0;
            // Just the last draw decides; the earlier ones still advance the shared random source,
            // so changing the count shifts what later draws return.
            for (int k = 0; k < kSideDraws; ++k) draw = Engine::Random::Range(0, kSideDrawMax + 1);
            // The limit is 5001: draws from 0 to 5000 go left, 5001 to 10000 go right.
            const double side = draw < kSideDrawMax / 2 + 1 ? -1.0 : 1.0;
            if (CoordinatesAnchor::CoordsTr* coordsTr = range->CoordsGoComponent(); coordsTr && PointsCreator()) {
                MathUtils::Vector3d p = PointsCreator()->GetPoint(t);
                // Drops the track's height, so the range stands at level 0 however high the road
                // is there.
                p.y = 0;
                p.x += side * mountainsSlideOffset;
                coordsTr->SetCoords(Coords());
                coordsTr->SetPosInCoords(p);
                coordsTr->SetRotationInCoords(Engine::Rotation::Euler({0, 0, Engine::Random::Range(0.0f, 360.0f)}));
            }
            ConnectSpectrum(range->gameObject());
        },
        t_sec - kMountainLead);
}

void Retro_2ContentCreator::CreateBackground() { CreateAtTrackEnd(background_prefab); }

} // namespace Korvane::LevelModules
