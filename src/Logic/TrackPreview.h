#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace CoordinatesAnchor {
class CoordsSystem;
}
namespace Engine {
class Camera;
}

namespace Korvane::LevelModules {
class FreeSplineGeometry;
class TrackSegmentCreator;
} // namespace Korvane::LevelModules

namespace Korvane::Logic {

// Shows a level's track without the race: builds the track of a music file (or of a given envelope)
// as a level does, schedules every segment creator of the loaded scenes, and flies the scene's camera
// along the track at the audio time of a virtual clock that starts playback 2 s after the set-up.
// For screenshots and the render benchmark until the car and its camera rig drive a level.
class TrackPreview : public Engine::Component {
public:
    TrackPreview();
    ~TrackPreview() override;

    std::string trackFile;           // decoded and analysed when set
    std::vector<float> amplitudes;   // otherwise: an envelope of 32 values per second
    float playbackDelay = 2.0f;
    float cameraHeight = 14.0f;
    float cameraBack = 34.0f;
    float lookAhead = 90.0f;
    // When set: at this audio time the frame is written (the app's screenshot path) and the run ends.
    std::optional<double> captureAt;

    bool built() const { return built_; }
    double audioTime() const;
    float trackLength() const { return trackLength_; }
    const std::vector<LevelModules::TrackSegmentCreator*>& creators() const { return creators_; }

    void Update() override;
    void LateUpdate() override;

private:
    bool Build(); // false when the scene has no segment creators yet
    void PlaceCamera(Engine::Camera& camera) const;

    bool built_ = false;
    bool failed_ = false;
    double startTime_ = 0.0;
    float trackLength_ = 0.0f;
    std::unique_ptr<LevelModules::FreeSplineGeometry> spline_;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::vector<LevelModules::TrackSegmentCreator*> creators_;
};

} // namespace Korvane::Logic
