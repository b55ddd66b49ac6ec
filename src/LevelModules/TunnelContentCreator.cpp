/*
 * Plans the whole tunnel in one pass over the spline's points, but builds each piece only when the
 * action timeline reaches it. CreateTunnel settles kind, point and time; CreateTunnelPiece runs
 * later, reads the spline again at the stored index and adds the piece's removal to the same
 * timeline. The points must therefore stay in place after planning.
 */
#include "LevelModules/TunnelContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::LevelModules {

void TunnelContentCreator::PreGenerateContent() {
    BeatWalk();
    CreateTunnel();
    CreateEndWall();
}

void TunnelContentCreator::CreateTunnel() {
    const ISplineBuilder* spline = PointsCreator();
    if (!spline || tunnel_prefabs.empty()) return;
    // A mismatch drops only the tunnel pieces; the beat walk and the end wall still run.
    if (TunnelLengths.size() != tunnel_prefabs.size()) {
        Engine::Log::Error("Content generator '" + gameObject().name() + "' needs one tunnel length per template");
        return;
    }
    const auto& points = spline->Points();
    const std::size_t n = points.size();
    if (n < 2) return;
    double dist = (points[1] - points[0]).Magnitude();
    int prev = 0, cur = 0;
    double lastDist = 0;
    const int kinds = static_cast<int>(tunnel_prefabs.size());
    for (std::size_t i = 1; i < n; ++i) {
        // Points count as evenly spaced in time: with 101 points and a 200 s track, point 50 falls
        // at 100 s.
        const float t_sec = static_cast<float>(double(i) / double(n - 1) * TrackLengthInSec());
        dist += (points[i] - points[i - 1]).Magnitude(); // the first step counts twice
        const double end = lastDist + TunnelLengths[std::size_t(prev)];
        // With lengths 100 and 60, Spacer 50 and a kind 0 piece at 200, another kind 0 comes at
        // the first point from 300 on, a kind 1 from 350 on.
        if (dist >= end && (cur == prev || dist >= end + Spacer)) {
            const int kind = cur;
            ActionTimelineObj().Add([this, kind, i, t_sec] { CreateTunnelPiece(kind, i, t_sec); }, t_sec - kTunnelLead);
            prev = cur;
            cur = Engine::Random::Range(0, kinds);
            // Measures on from the point really used, so any overshoot past the wanted distance is
            // not made up later.
            lastDist = dist;
        }
    }
}

void TunnelContentCreator::CreateTunnelPiece(int kind, std::size_t point, float t_sec) {
    LevelContents::LevelContentObj* piece = CreateContentObj(tunnel_prefabs[std::size_t(kind)]);
    if (!piece) return;
    const ISplineBuilder* spline = PointsCreator();
    if (CoordinatesAnchor::CoordsTr* coordsTr = piece->CoordsGoComponent()) {
        coordsTr->SetCoords(Coords());
        coordsTr->SetPosInCoords(spline->Points()[point]);
    }
    const glm::vec3 forward = static_cast<glm::vec3>(spline->Bitangents()[point]);
    const glm::vec3 up = static_cast<glm::vec3>(spline->Normals()[point]);
    // A zero forward vector gives no direction to look in, so the piece then keeps its own
    // rotation.
    if (forward != glm::vec3(0.0f)) piece->transform().SetRotation(Engine::Rotation::LookRotation(forward, up));
    ConnectSpectrum(piece->gameObject());
    // Always, also in the final stretch: the track's end has no room for pieces that stay.
    Engine::Ref<Engine::GameObject> go(piece->gameObject());
    ActionTimelineObj().Add(
        [go] {
            if (Engine::GameObject* alive = go.get()) Engine::Destroy(*alive);
        },
        t_sec + kTunnelTail);
}

} // namespace Korvane::LevelModules
