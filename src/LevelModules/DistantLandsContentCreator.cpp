/*
 * Plans gates on loud beats and a strip of ground as actions on a timeline. For the ground,
 * CreateGround measures one piece from a temporary instance, and PlanGroundPieces turns that
 * length into depths and times. Each piece then gets an action that creates it and, when it runs,
 * schedules its destruction.
 */
#include "LevelModules/DistantLandsContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <algorithm>
#include <limits>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;

void DistantLandsContentCreator::PreGenerateContent() {
    // The threshold follows the map's own peak: a largest beat of 0.8 gives 0.4, and only beats
    // strictly above it get a gate.
    const float loud = kArkShare * LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        if (BeatMap()[std::size_t(i)] > loud) CreateArk(t, t_sec);
    });
    CreateGround();
    CreateEndWall();
}

void DistantLandsContentCreator::CreateArk(float t, float t_sec) {
    PlanOnCentreLine(t, t_sec, kArkLead, kArkTail, [this]() -> const Engine::TemplateRef& { return tunnel_prefab; });
}

double DistantLandsContentCreator::GroundPieceLength() const {
    Engine::GameObject* probe = ground_prefab.Instantiate();
    if (!probe) return 0;
    double length = 0;
    Engine::Bounds bounds;
    // Without a renderer or bounds the length stays 0, which CreateGround reports as an error.
    if (auto* renderer = probe->GetComponentInChildren<Engine::MeshRenderer>(); renderer && renderer->GetWorldBounds(bounds))
        length = double(bounds.size().z);
    // The probe serves only for measuring, so it goes before the method returns.
    Engine::DestroyImmediate(*probe);
    return length;
}

std::vector<DistantLandsContentCreator::GroundPiece> DistantLandsContentCreator::PlanGroundPieces(double pieceLength) const {
    std::vector<GroundPiece> pieces;
    const ISplineBuilder* spline = PointsCreator();
    // Written as a negated test so that NaN is refused too; a step of 0 would keep the loop below
    // from ever ending.
    if (!spline || spline->Points().empty() || !(pieceLength > 0)) return pieces;
    const auto& points = spline->Points();
    const double end = spline->GetPoint(0.999).z;
    const float count = float(points.size());
    // The time at which the music reaches depth z: from the last coarse point not deeper than z.
    auto timeAt = [&](double z) {
        // The search needs points in ascending depth. For depths 0, 10, 20 and z = 10 it stops at
        // index 2, so j is 1; the max covers a z before the first point.
        auto after = std::upper_bound(points.begin(), points.end(), z,
                                      [](double depth, const MathUtils::Vector3d& p) { return depth < p.z; });
        const auto j = std::max<std::ptrdiff_t>(0, std::distance(points.begin(), after) - 1);
        // With 3 points and a track of 40 seconds, j = 1 gives 1 / 4 * 40 = 10 seconds.
        return float(j) / (count + 1.0f) * TrackLengthInSec();
    };
    for (double z = 0; z < end; z += pieceLength) pieces.push_back({z, timeAt(z) - kGroundLead, 0});
    // Adding the lead back recovers the next piece's music time: if that is 20, the next piece is
    // created at 15 and this one destroyed at 21.25. The last piece has no successor and gets
    // infinity.
    for (std::size_t k = 0; k < pieces.size(); ++k)
        pieces[k].destroy_sec = k + 1 < pieces.size() ? pieces[k + 1].create_sec + kGroundLead + kGroundTail
                                                      : std::numeric_limits<float>::infinity();
    return pieces;
}

void DistantLandsContentCreator::CreateGround() {
    const double length = GroundPieceLength();
    if (!(length > 0)) {
        Engine::Log::Error("Ground template '" + ground_prefab.name + "' has no mesh to measure: no ground strip");
        return;
    }
    for (const GroundPiece& piece : PlanGroundPieces(length)) {
        // The action holds its own copy of the piece, as the planned list may be gone when it
        // runs.
        ActionTimelineObj().Add(
            [this, piece] {
                LevelContentObj* ground = CreateContentObj(ground_prefab);
                if (!ground) return;
                if (CoordinatesAnchor::CoordsTr* coordsTr = ground->CoordsGoComponent()) {
                    coordsTr->SetCoords(Coords());
                    coordsTr->SetPosInCoords({0, 0, piece.z});
                }
                ConnectSpectrum(ground->gameObject());
                // The last piece stays under the car through the finish and the end screen.
                if (piece.destroy_sec == std::numeric_limits<float>::infinity()) return;
                // A Ref lets the later action find out that the object has already gone and skip
                // it.
                Engine::Ref<Engine::GameObject> go(ground->gameObject());
                ActionTimelineObj().Add(
                    [go] {
                        if (Engine::GameObject* alive = go.get()) Engine::Destroy(*alive);
                    },
                    piece.destroy_sec);
            },
            piece.create_sec);
    }
}

} // namespace Korvane::LevelModules
