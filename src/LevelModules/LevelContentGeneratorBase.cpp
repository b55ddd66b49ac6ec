/*
 * Turns a beat map into timed actions that create, place and later destroy level content. Planning
 * methods such as CreateCrystal and PlanScenery only add closures to the timeline; TryCreateNext
 * runs them as the audio advances, and they then go through CreateContentObj, PlanDestruction and
 * a placement step. Beat times are fixed at planning, while coordinates, spline and spectrum are
 * read when an action runs. Awake has to come before any planning, since it replaces the timeline.
 */
#include "LevelModules/LevelContentGeneratorBase.h"

#include "Constants/CommonConstants.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ContentRandom.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContentManager.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "Logic/MusicalLevelLogic.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace Korvane::LevelModules {
using Constants::CommonConstants;
using LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {
glm::vec3 ToFloat(const Vector3d& v) { return static_cast<glm::vec3>(v); }
} // namespace

LevelContentGeneratorBase::LevelContentGeneratorBase()
    : actionTimeline_(std::make_unique<ActionTimelines::ActionTimeline>()) {}
LevelContentGeneratorBase::~LevelContentGeneratorBase() = default;

LevelContentManager* LevelContentGeneratorBase::ContentManager() const { return contentManager_.get(); }
void LevelContentGeneratorBase::SetContentManager(LevelContentManager* manager) { contentManager_ = manager; }
SoundUtils::SpectrumFlow* LevelContentGeneratorBase::SpectrumFlowComponent() const { return _spectrumFlow.get(); }
Logic::MusicalLevelLogic* LevelContentGeneratorBase::LevelLogic() const { return _levelLogic.get(); }
void LevelContentGeneratorBase::SetLevelLogic(Logic::MusicalLevelLogic* logic) { _levelLogic = logic; }

// The spline is found by a cast across from the component, and a builder given through
// SetPointsCreator before this call is overwritten.
void LevelContentGeneratorBase::Awake() {
    pointsCreator_ = nullptr;
    if (Engine::Component* c = pointsCreator.get()) {
        pointsCreator_ = dynamic_cast<const ISplineBuilder*>(c);
        if (!pointsCreator_) throw std::bad_cast();
    }
    actionTimeline_ = std::make_unique<ActionTimelines::ActionTimeline>();
}

bool LevelContentGeneratorBase::TryCreateNext(float t) { return actionTimeline_->TryInvokeNext(t); }

float LevelContentGeneratorBase::LargestBeat() const {
    return beatMap_.empty() ? 0.0f : *std::max_element(beatMap_.begin(), beatMap_.end());
}

bool LevelContentGeneratorBase::ModeIs(const char* mode) const {
    const Logic::MusicalLevelLogic* logic = LevelLogic();
    // Without level logic no mode matches, so neither crystals nor pillars are held back.
    return logic && logic->GameMode() == mode;
}

// ---- planning -----------------------------------------------------------------------------------

void LevelContentGeneratorBase::CreateCrystal(float t, float t_sec, float offset) {
    if (ModeIs(CommonConstants::levelArgs_mode_cinematic)) return;
    // Counts planned crystals, before the object exists, so a template that yields nothing still
    // raises it.
    ++maxCrystalsCount_;
    actionTimeline_->Add(
        [this, t, t_sec, offset] {
            if (LevelContentObj* crystal = CreateContentObj(crystal_prefab)) {
                crystal->beatTime_sec = t_sec;
                // A beat at 10 s gives a crystal at 8 s and its destruction at 10.5 s.
                PlanDestruction(*crystal, t_sec, kCrystalTail);
                PlaceOnSpline(*crystal, t, offset, false);
            }
        },
        t_sec - kCrystalLead);
}

void LevelContentGeneratorBase::CreatePillar(float t, float t_sec, float offset) {
    // The mode is tested here and not in the walk, so the walk's random draws do not depend on the
    // mode.
    if (ModeIs(CommonConstants::levelArgs_mode_free) || ModeIs(CommonConstants::levelArgs_mode_cinematic)) return;
    actionTimeline_->Add(
        [this, t, t_sec, offset] {
            if (LevelContentObj* pillar = CreateContentObj(pillar_prefab)) {
                pillar->beatTime_sec = t_sec;
                PlanDestruction(*pillar, t_sec, kPillarTail);
                PlaceOnSpline(*pillar, t, offset, offset > 0); // a pillar on the positive side faces back
            }
        },
        t_sec - kPillarLead);
}

void LevelContentGeneratorBase::CreateEndWall() {
    actionTimeline_->Add(
        [this] {
            LevelContentObj* wall = CreateContentObj(endWall_prefab);
            const ISplineBuilder* spline = PointsCreator();
            if (!wall || !spline || spline->Points().empty()) return;
            CoordinatesAnchor::CoordsTr* coordsTr = wall->CoordsGoComponent();
            if (coordsTr) {
                coordsTr->SetCoords(coords_);
                // A track shorter than the offset puts the wall at its first point.
                const auto& points = spline->Points();
                // With the default offset of 100, 1000 points give index 900 and 60 points give 0;
                // the signed type keeps the difference from wrapping.
                const std::ptrdiff_t index = std::max<std::ptrdiff_t>(
                    0, static_cast<std::ptrdiff_t>(points.size()) - endWallOffset);
                coordsTr->SetPosInCoords(points[static_cast<std::size_t>(index)]);
            }
            // Upright, facing along the track's last heading. A pure turn about the vertical, so its
            // roll is already zero.
            const glm::vec3 f = ToFloat(spline->GetBitangent(0.99, kFrameDelta));
            const glm::vec3 flat(f.x, 0.0f, f.z);
            // A vertical heading flattens to zero and leaves no direction to look along, so the
            // wall then keeps its rotation.
            if (flat != glm::vec3(0.0f)) wall->transform().SetRotation(Engine::Rotation::LookRotation(flat, {0, 1, 0}));
            ConnectSpectrum(wall->gameObject());
        },
        0.0f);
}

// ---- the beat walk ------------------------------------------------------------------------------

void LevelContentGeneratorBase::BeatWalk(const PerIndex& perIndex, const BeatGaps& gaps) {
    const ISplineBuilder* spline = PointsCreator();
    if (!spline) {
        Engine::Log::Error("Content generator '" + gameObject().name() + "' has no spline to place content on");
        return;
    }
    // The pillar draw below repeats until it finds a lane other than the crystal's, which would
    // never end with one lane.
    if (lines.size() < 2)
        throw std::invalid_argument("Content generator '" + gameObject().name() + "' needs at least two lanes");
    const int n = static_cast<int>(beatMap_.size());
    // The index is divided by n - 1 below, so a single beat would divide by zero.
    if (n < 2) return; // no spacing to spread beats over
    // A new generator for each walk repeats the layout for the same seed and inputs, provided the
    // number and order of the draws below stay unchanged.
    ContentRandom random(static_cast<std::uint32_t>(spline->GetSeed()));
    const int laneMax = static_cast<int>(lines.size()) - 1;
    const float len = trackLengthInSec_;
    int lastLane = 0;
    float lastBeat = 0;
    for (int i = 0; i < n; ++i) {
        // Indices spread evenly from 0 to 1, both included: of 5 beats, index 1 has t = 0.25,
        // which is 50 s into a 200 s track.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t_sec = len * t;
        // Both bounds are strict, so a track no longer than two dead zones gets nothing from the
        // walk.
        if (!(deadZone < t_sec && t_sec < len - deadZone)) continue;
        if (beatMap_[static_cast<std::size_t>(i)] > 0) {
            // The gap counts from the previous positive beat even if that one gave no crystal:
            // with a gap of 0.2 s, beats at 3.0, 3.15 and 3.3 s give one crystal, at 3.0.
            if (t_sec - lastBeat > gaps.crystal) {
                int lane = lastLane;
                if (t_sec - lastBeat > gaps.laneChange) do {
                        // Only the last of the ten draws counts, and the set is repeated until the
                        // lane is at most one step from the last crystal's.
                        for (int k = 0; k < 10; ++k) lane = random.Range(0, laneMax);
                    } while (std::abs(lane - lastLane) > 1);
                CreateCrystal(t, t_sec, lines[static_cast<std::size_t>(lane)]);
                // The normal is tested first, so the pillar draw is consumed only where its z is
                // below 0.3; swapping the tests would shift the later lanes.
                if (spline->GetNormal(t, kFrameDelta).z < 0.3 && random.Range(0, 4) == 0) {
                    int other = lane;
                    while (other == lane) other = random.Range(0, laneMax);
                    CreatePillar(t, t_sec, lines[static_cast<std::size_t>(other)]);
                }
                lastLane = lane;
            }
            lastBeat = t_sec;
        }
        if (perIndex) perIndex(i, t, t_sec);
    }
}

// Both callbacks outlive this call and run at creation time, so whatever they capture must still
// be valid then.
void LevelContentGeneratorBase::PlanScenery(float t_sec, float lead, float tail, TemplatePick pick, Placement place) {
    actionTimeline_->Add(
        [this, t_sec, tail, pick = std::move(pick), place = std::move(place)] {
            LevelContentObj* obj = CreateContentObj(pick());
            if (!obj) return;
            PlanDestruction(*obj, t_sec, tail);
            // Placement runs only with a coordinate component and a spline, which is why
            // PlanOnCentreLine uses the spline without a test.
            if (CoordinatesAnchor::CoordsTr* coordsTr = obj->CoordsGoComponent(); coordsTr && PointsCreator()) {
                coordsTr->SetCoords(coords_);
                place(*obj, *coordsTr);
            }
            ConnectSpectrum(obj->gameObject());
        },
        t_sec - lead);
}

void LevelContentGeneratorBase::PlanOnCentreLine(float t, float t_sec, float lead, float tail,
                                                 std::function<const Engine::TemplateRef&()> pick, SceneryUp up) {
    PlanScenery(t_sec, lead, tail, std::move(pick), [this, t, up](LevelContentObj&, CoordinatesAnchor::CoordsTr& coordsTr) {
        const ISplineBuilder* spline = PointsCreator();
        coordsTr.SetPosInCoords(spline->GetPoint(t));
        const glm::vec3 forward = ToFloat(spline->GetBitangent(t, kFrameDelta));
        if (up == SceneryUp::World) {
            if (forward != glm::vec3(0.0f)) coordsTr.SetRotationInCoords(Engine::Rotation::LookRotation(forward, {0, 1, 0}));
        } else if (const auto rotation = TrackRotation(t)) {
            coordsTr.SetRotationInCoords(*rotation);
        }
    });
}

std::optional<glm::quat> LevelContentGeneratorBase::TrackRotation(float t, bool backwards) const {
    // The spline is used unchecked, so callers must have tested for one, as PlaceOnSpline and
    // PlanScenery do.
    const ISplineBuilder* spline = PointsCreator();
    glm::vec3 forward = ToFloat(spline->GetBitangent(t, kFrameDelta));
    const glm::vec3 up = ToFloat(spline->GetNormal(t, kFrameDelta));
    if (backwards) forward = -forward;
    if (forward == glm::vec3(0.0f)) return std::nullopt;
    return Engine::Rotation::LookRotation(forward, up);
}

// ---- creation -----------------------------------------------------------------------------------

LevelContentObj* LevelContentGeneratorBase::CreateContentObj(const Engine::TemplateRef& prefab) {
    Engine::GameObject* go = prefab.Instantiate();
    if (!go) return nullptr;
    auto* obj = go->GetComponent<LevelContentObj>();
    if (!obj) {
        Engine::Log::Error("Content template '" + prefab.name + "' has no content object on its root");
        // The instance goes at once, since it has not entered the register and no destruction is
        // planned for it.
        Engine::DestroyImmediate(*go);
        return nullptr;
    }
    if (LevelContentManager* manager = ContentManager()) manager->AddObj(*obj);
    return obj;
}

void LevelContentGeneratorBase::PlanDestruction(LevelContentObj& obj, float t_sec, float tail) {
    // With a dead zone of 2 s the final stretch is 32 s, so on a 200 s track only beats before 168
    // s get a destruction.
    if (!(t_sec < trackLengthInSec_ - kFinalStretchDeadZones * deadZone)) return; // stays to the end
    // A Ref instead of a pointer, because the object may be gone by the time the action runs.
    Engine::Ref<Engine::GameObject> go(obj.gameObject());
    actionTimeline_->Add(
        [go] {
            if (Engine::GameObject* alive = go.get()) Engine::Destroy(*alive);
        },
        t_sec + tail);
}

void LevelContentGeneratorBase::PlaceOnSpline(LevelContentObj& obj, float t, float offset, bool backwards) {
    const ISplineBuilder* spline = PointsCreator();
    CoordinatesAnchor::CoordsTr* coordsTr = obj.CoordsGoComponent();
    if (spline && coordsTr) {
        coordsTr->SetCoords(coords_);
        // The spline's tangent serves as the sideways axis and its bitangent as the direction of
        // travel, so the offset moves the object across the track.
        coordsTr->SetPosInCoords(spline->GetPoint(t) + spline->GetTangent(t, kFrameDelta) * static_cast<double>(offset));
        if (const auto rotation = TrackRotation(t, backwards)) coordsTr->SetRotationInCoords(*rotation);
    }
    ConnectSpectrum(obj.gameObject());
}

void LevelContentGeneratorBase::ConnectSpectrum(Engine::GameObject& root) const {
    if (SoundUtils::SpectrumFlow* spectrum = SpectrumFlowComponent()) SoundUtils::ISpectrumObserver::ConnectAll(root, *spectrum);
}

} // namespace Korvane::LevelModules
