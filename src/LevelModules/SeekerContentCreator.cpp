/*
 * Plans four kinds of scenery during one beat walk: arks by loudness, and cells, hex cells and
 * monoliths by three separate timers. Each kind hands the base class its lead, its tail, a
 * template callback and, apart from the arks, a placement callback that works out the position
 * from the track point at t. Hex cells go through one more step, an overlap test that moves
 * colliding ones out of sight. The end wall comes last.
 */
#include "LevelModules/SeekerContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/SceneryOffsets.h"

#include <vector>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {
const Vector3d kWorldForward{0, 0, 1};

// True once more than `step` seconds have passed since `last`, which then moves on to t_sec.
bool StepDue(float t_sec, float step, float& last) {
    // With a step of 5 and a last time of 0, a beat at exactly 5 s is not yet due; one at 5.2 s
    // is, and the next then has to come after 10.2 s.
    if (!(t_sec - last > step)) return false;
    last = t_sec;
    return true;
}
} // namespace

void SeekerContentCreator::PreGenerateContent() {
    const std::vector<float>& beats = BeatMap();
    const float max = LargestBeat();
    // One timestamp per kind, so one beat can place several kinds and none delays another.
    // Starting at 0, each kind first waits out its own step.
    float lastCell = 0, lastHexCell = 0, lastMon = 0;
    BeatWalk([&](int i, float t, float t_sec) {
        // Strictly above the share, so a beat map whose largest value is 0 gives no arks.
        if (beats[std::size_t(i)] > kArkShare * max) CreateArk(t, t_sec);
        if (StepDue(t_sec, cellStep, lastCell)) CreateCell(t, t_sec);
        if (StepDue(t_sec, hexCellStep, lastHexCell)) CreateHexCell(t, t_sec);
        if (StepDue(t_sec, monStep, lastMon)) CreateMon(t, t_sec);
    });
    CreateEndWall();
}

void SeekerContentCreator::CreateArk(float t, float t_sec) {
    PlanOnCentreLine(t, t_sec, kArkLead, kArkTail, [this]() -> const Engine::TemplateRef& { return ark0_prefab; });
}

void SeekerContentCreator::CreateCell(float t, float t_sec) {
    PlanScenery(t_sec, kCellLead, kCellTail, [this]() -> const Engine::TemplateRef& { return cell_prefab; },
                [this, t](LevelContentObj&, CoordinatesAnchor::CoordsTr& coordsTr) {
                    const ISplineBuilder& spline = *PointsCreator();
                    // Normalized, so the cell stands one track unit away from the centre line,
                    // along the tangent vector.
                    coordsTr.SetPosInCoords(spline.GetPoint(t) + spline.GetTangent(t, kFrameDelta).Normalized());
                    coordsTr.SetRotationInCoords(glm::quat(1, 0, 0, 0));
                });
}

void SeekerContentCreator::CreateHexCell(float t, float t_sec) {
    PlanScenery(t_sec, kHexCellLead, kHexCellTail, [this]() -> const Engine::TemplateRef& { return hexCell_prefab; },
                [this, t](LevelContentObj& hexCell, CoordinatesAnchor::CoordsTr& coordsTr) {
                    const ISplineBuilder& spline = *PointsCreator();
                    // Turning the up vector keeps its length of 1, so the distance drawn next is
                    // the true offset from the track point before the tangent step is added.
                    const Vector3d d = SceneryOffsets::TurnedAboutZ(Vector3d::up, Engine::Random::Range(0.0f, 360.0f));
                    const double distance = Engine::Random::Range(hexCellNormOffset_min, hexCellNormOffset_max);
                    coordsTr.SetPosInCoords(spline.GetPoint(t) + d * distance +
                                            spline.GetTangent(t, kFrameDelta).Normalized());
                    // The tile's up points away from the road. That direction has no z part, so it
                    // is at right angles to the world forward and the look rotation is well
                    // defined.
                    coordsTr.SetRotationInCoords(
                        Engine::Rotation::LookRotation(static_cast<glm::vec3>(kWorldForward), static_cast<glm::vec3>(d)));
                    // Has to follow both setters, since the test reads the box's world position
                    // and rotation.
                    KeepClear(hexCell, coordsTr);
                });
}

void SeekerContentCreator::CreateMon(float t, float t_sec) {
    PlanScenery(t_sec, kMonLead, kMonTail, [this]() -> const Engine::TemplateRef& { return mon_prefab; },
                [this, t](LevelContentObj&, CoordinatesAnchor::CoordsTr& coordsTr) {
                    const Vector3d d = SceneryOffsets::TurnedAboutZ(Vector3d::up, Engine::Random::Range(0.0f, 360.0f));
                    // Despite its name this is the distance along the turned direction d, which
                    // can point sideways or down as well.
                    const double up = Engine::Random::Range(monNormOffset_min, monNormOffset_max);
                    const double ahead = Engine::Random::Range(monForwOffset_min, monForwOffset_max);
                    // The advance runs along the world z axis and does not follow the track's
                    // bends.
                    coordsTr.SetPosInCoords(PointsCreator()->GetPoint(t) + d * up + kWorldForward * ahead);
                    coordsTr.SetRotationInCoords(glm::quat(1, 0, 0, 0));
                });
}

void SeekerContentCreator::KeepClear(LevelContentObj& hexCell, CoordinatesAnchor::CoordsTr& coordsTr) {
    // A tile without a box collider cannot be tested and stays where it was placed.
    const auto* box = hexCell.gameObject().GetComponentInChildren<Engine::BoxCollider>();
    if (!box) return;
    const Engine::Transform& tr = box->transform();
    const glm::vec3 scale = tr.lossyScale();
    const glm::vec3 centre = tr.TransformPoint(box->center);
    std::vector<Engine::Collider*> hits;
    // The query takes half extents: a box of size 2 under a world scale of 3 gives 3 along that
    // axis. Centre and rotation are in world space too.
    Engine::Physics::OverlapBox(centre, box->size * scale * 0.5f, tr.rotation(), hits);
    // The tile's own box can be among the hits and must not count, or the tile would hide itself.
    for (const Engine::Collider* hit : hits)
        if (hit != box) {
            // Moves the tile instead of destroying it, so the object stays valid for whatever
            // still refers to it. One foreign collider is enough, hence the return.
            coordsTr.SetPosInCoords(Vector3d(0, LevelContentObj::kOutOfSightY, 0));
            return;
        }
}

} // namespace Korvane::LevelModules
