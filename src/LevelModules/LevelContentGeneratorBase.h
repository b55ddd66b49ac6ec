#pragma once
#include "ActionTimelines/ActionTimeline.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CoordinatesAnchor {
class CoordsSystem;
class CoordsTr;
}
namespace Engine {
class GameObject;
}
namespace SoundUtils {
class SpectrumFlow;
}
namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::LevelModules {

class ISplineBuilder;
class LevelContentManager;
namespace LevelContents {
class LevelContentObj;
}

// Base of each theme's content creator. It owns the plan (actions keyed by audio time), places
// crystals, pillars and the end wall on the spline, and runs the beat walk that turns the beat map
// into crystals and pillars the same way for every theme. A theme's PreGenerateContent runs the walk
// with its own scenery and plans the end wall.
class LevelContentGeneratorBase : public Engine::Component {
public:
    static constexpr float kCrystalLead = 2.0f;
    static constexpr float kCrystalTail = 0.5f;
    static constexpr float kPillarLead = 5.0f;
    static constexpr float kPillarTail = 1.25f;
    static constexpr float kMinBeatGap = 0.2f;       // seconds after the previous positive beat
    static constexpr float kFinalStretchDeadZones = 16.0f; // objects this many dead zones from the end stay
    static constexpr double kFrameDelta = 1e-5;
    static constexpr float kDefaultDeadZone = 2.0f;

    LevelContentGeneratorBase();
    ~LevelContentGeneratorBase() override;

    // Set by the template or scene that builds it.
    Engine::Ref<SoundUtils::SpectrumFlow> _spectrumFlow;
    Engine::Ref<Logic::MusicalLevelLogic> _levelLogic; // read for the level mode
    Engine::Ref<Engine::Component> pointsCreator;       // the scene's spline builder
    float deadZone = kDefaultDeadZone;                  // seconds at each end without beat content
    std::vector<float> lines;                           // lane offsets across the track; at least two
    Engine::TemplateRef crystal_prefab, pillar_prefab, endWall_prefab;
    int endWallOffset = 100;                            // coarse points before the last one

    LevelContentManager* ContentManager() const;
    void SetContentManager(LevelContentManager* manager);
    const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& Coords() const { return coords_; }
    void SetCoords(std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords) { coords_ = std::move(coords); }
    SoundUtils::SpectrumFlow* SpectrumFlowComponent() const;
    ActionTimelines::ActionTimeline& ActionTimelineObj() { return *actionTimeline_; }
    const std::vector<float>& BeatMap() const { return beatMap_; }
    void SetBeatMap(std::vector<float> beatMap) { beatMap_ = std::move(beatMap); }
    float TrackLengthInSec() const { return trackLengthInSec_; }
    void SetTrackLengthInSec(float seconds) { trackLengthInSec_ = seconds; }
    const ISplineBuilder* PointsCreator() const { return pointsCreator_; }
    void SetPointsCreator(const ISplineBuilder* builder) { pointsCreator_ = builder; }
    int MaxCrystalsCount() const { return maxCrystalsCount_; }
    void SetMaxCrystalsCount(int count) { maxCrystalsCount_ = count; }
    Logic::MusicalLevelLogic* LevelLogic() const;
    void SetLevelLogic(Logic::MusicalLevelLogic* logic);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float seconds) { deadZone = seconds; }

    // PointsCreator from pointsCreator (std::bad_cast when that is no spline builder); an empty plan.
    void Awake() override;
    // Plans the level's content; the level logic calls it once, after setting the manager,
    // coordinates, beat map and track length. The base plans nothing.
    virtual void PreGenerateContent() {}
    // Runs the actions of the earliest planned time if it is not after t; false when none is due.
    virtual bool TryCreateNext(float t);
    virtual void CreateCrystal(float t, float t_sec, float offset);
    virtual void CreatePillar(float t, float t_sec, float offset);
    virtual void CreateEndWall();

protected:
    using PerIndex = std::function<void(int index, float t, float t_sec)>;
    // Gaps between positive beats, in seconds: a crystal needs more than `crystal` since the
    // previous positive beat; its lane is drawn anew only after more than `laneChange`.
    struct BeatGaps {
        float crystal = kMinBeatGap;
        float laneChange = 0;
    };
    // The beat walk: crystals and pillars on the beat map, drawn from a generator seeded with the
    // spline's seed. `perIndex` runs for every index inside the window, after its crystal step.
    // Throws std::invalid_argument with fewer than two lanes.
    void BeatWalk(const PerIndex& perIndex = nullptr) { BeatWalk(perIndex, BeatGaps{}); }
    void BeatWalk(const PerIndex& perIndex, const BeatGaps& gaps);

    // The beat map's largest value (0 for an empty map): loud beats are shares of it.
    float LargestBeat() const;

    using TemplatePick = std::function<const Engine::TemplateRef&()>;
    using Placement = std::function<void(LevelContents::LevelContentObj& obj, CoordinatesAnchor::CoordsTr& coordsTr)>;
    // One piece of scenery for the beat at t_sec: created at t_sec - lead from the template `pick`
    // chooses then, registered, destroyed at t_sec + tail (outside the final stretch), put in the
    // level's coordinates by `place` and handed the live spectrum.
    void PlanScenery(float t_sec, float lead, float tail, TemplatePick pick, Placement place);
    // Looking along the travel at t (or against it) with the track's normal as up; nothing where
    // the spline has no direction.
    std::optional<glm::quat> TrackRotation(float t, bool backwards = false) const;
    enum class SceneryUp { Track, World };
    // One piece of scenery for the beat at (t, t_sec) on the centre line: created at t_sec - lead
    // from the template `pick` chooses then, registered, destroyed at t_sec + tail (unless t_sec lies
    // in the final stretch), looking along the travel with the track's normal or the world's up.
    void PlanOnCentreLine(float t, float t_sec, float lead, float tail, std::function<const Engine::TemplateRef&()> pick,
                          SceneryUp up = SceneryUp::Track);

    // A registered instance of the template's content object; nothing (logged) without one.
    LevelContents::LevelContentObj* CreateContentObj(const Engine::TemplateRef& prefab);
    // Plans the destruction of the object at t_sec + tail, unless t_sec lies in the final stretch.
    void PlanDestruction(LevelContents::LevelContentObj& obj, float t_sec, float tail);
    // Gives the object the coordinates and puts it at (t, offset), looking along the travel (or
    // against it), with the track's normal as up; then hands it the live spectrum.
    void PlaceOnSpline(LevelContents::LevelContentObj& obj, float t, float offset, bool backwards);
    void ConnectSpectrum(Engine::GameObject& root) const;
    bool ModeIs(const char* mode) const;

private:
    std::unique_ptr<ActionTimelines::ActionTimeline> actionTimeline_;
    Engine::Ref<LevelContentManager> contentManager_;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::vector<float> beatMap_;
    float trackLengthInSec_ = 0;
    const ISplineBuilder* pointsCreator_ = nullptr;
    int maxCrystalsCount_ = 0;
};

} // namespace Korvane::LevelModules
