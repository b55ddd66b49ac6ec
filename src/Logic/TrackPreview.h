#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Logic/LevelTrackValues.h"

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

namespace SoundUtils {
class AudioPlayer;
}
namespace Korvane::LevelModules {
class ISplineBuilder;
class TrackSegmentCreator;
} // namespace Korvane::LevelModules

namespace Korvane::Logic {

// Captures the frame at a given audio time. In a level scene it waits for the level's own music and
// the car's camera rig films; with no level (the render benchmark) it builds the track of a music
// file or envelope as a level does, schedules every segment creator, runs a virtual clock that
// starts playback 2 s after the set-up and flies the scene's camera along the track.
class TrackPreview : public Engine::Component {
public:
    TrackPreview();
    ~TrackPreview() override;

    std::string trackFile;           // decoded and analysed when set
    std::vector<float> amplitudes;   // otherwise: an envelope of 32 values per second
    LevelTrackValues trackValues;    // with no level: the theme whose track to build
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

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Build(); // false when the scene has no segment creators yet
    void PlaceCamera(Engine::Camera& camera) const;

    bool built_ = false;
    bool failed_ = false;
    double startTime_ = 0.0;
    float trackLength_ = 0.0f;
    bool BuildOwnTrack();
    std::unique_ptr<LevelModules::ISplineBuilder> ownSpline_;
    const LevelModules::ISplineBuilder* spline_ = nullptr;
    Engine::Ref<SoundUtils::AudioPlayer> levelPlayer_;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::vector<LevelModules::TrackSegmentCreator*> creators_;
};

} // namespace Korvane::Logic
