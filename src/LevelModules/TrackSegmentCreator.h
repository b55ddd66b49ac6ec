#pragma once
#include "ActionTimelines/ActionTimeline.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "MathUtils/Vector3d.h"

#include <memory>
#include <span>
#include <vector>

namespace CoordinatesAnchor {
class CoordsSystem;
}
namespace SoundUtils {
class SpectrumFlow;
}

namespace Korvane::LevelModules {

class ITrackMeshCreator;
class TrackSegment;

// Makes one strip of the visible track (the road, or a side rail) as a chain of segments: each is
// created delta_sec before the music reaches it and destroys itself delta_sec after the music has
// left it, so only a window of the track exists at a time.
class TrackSegmentCreator : public Engine::Component {
public:
    using Vector3d = MathUtils::Vector3d;

    TrackSegmentCreator();
    ~TrackSegmentCreator() override;

    // Told after each segment is made, with its first and last sample.
    Engine::Event<TrackSegment&, const Vector3d&, const Vector3d&> OnSegmentCreated;

    const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& Coords() const { return coords_; }
    void SetCoords(std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords) { coords_ = std::move(coords); }
    ActionTimelines::ActionTimeline& ActionTimelineObj() { return *actionTimeline_; }

    // The live spectrum, handed to every segment and its spectrum observers.
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow;
    Engine::TemplateRef prefab_high, prefab_medium, prefab_low, prefab_minimal;
    int maxPointsPerSegment = 0; // must be positive
    float delta_sec = 15.0f;
    // Coarser levels of detail added to each segment's mesh: level i + 1 keeps every
    // lodRowSteps[i]-th row of samples (and the last). The templates' renderers say from how far.
    std::vector<int> lodRowSteps;

    // Schedules every segment of the track. The arrays are kept for the segments made later; the
    // mesh creator must outlive the schedule (it sits on a child of this object). Throws
    // std::invalid_argument when maxPointsPerSegment is not positive (the loop would never advance).
    void PreGenerateSegments(std::vector<Vector3d> points, std::vector<Vector3d> normals,
                             std::vector<Vector3d> tangents, ITrackMeshCreator& meshCreator, float trackLenInSec);
    // One frame in four (at random) runs the next due entry of the schedule.
    bool TryCreateNext(float t_sec);
    TrackSegment* CreateSegment(std::span<const Vector3d> points, std::span<const Vector3d> normals,
                                std::span<const Vector3d> tangents, ITrackMeshCreator& meshCreator, int startIndex,
                                int endIndex);

private:
    const Engine::TemplateRef& TemplateForQuality() const;

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::unique_ptr<ActionTimelines::ActionTimeline> actionTimeline_;
    std::vector<Vector3d> points_, normals_, tangents_;
};

} // namespace Korvane::LevelModules
