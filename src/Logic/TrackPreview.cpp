/*
 * Attaches to the level found in the scene, or builds a track of its own when there is none, then
 * runs strips, camera and capture from one audio time. Update() calls Build() each frame until it
 * succeeds or failed_ is set, and LateUpdate() does nothing before that. In a level the spline,
 * coordinates and player are borrowed and creators_ stays empty, so Update() schedules no segments
 * there. With its own track, ownSpline_ holds the builder, and its being set is what makes
 * LateUpdate() fly the camera.
 */
#include "Logic/TrackPreview.h"

#include "Content/TrackBuilderSettings.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "Engine/App/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "LevelModules/TrackTooShortError.h"
#include "Engine/Core/Object.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/ThemedLevelLogic.h"
#include "Logic/TrackEnvelope.h"
#include "SoundUtils/AnalysisCache.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Korvane::Logic {
namespace {

constexpr float kRecentreDistance = 2000.0f;

// Takes at most one creator from an object and passes over destroyed objects and those inactive in
// the hierarchy.
std::vector<LevelModules::TrackSegmentCreator*> SceneCreators() {
    std::vector<LevelModules::TrackSegmentCreator*> out;
    for (const auto& go : Engine::World::Get().objects())
        if (!go->destroyed() && go->activeInHierarchy())
            if (auto* c = go->GetComponent<LevelModules::TrackSegmentCreator>()) out.push_back(c);
    return out;
}

} // namespace

TrackPreview::TrackPreview() = default;
TrackPreview::~TrackPreview() = default;

// The level's player is the clock when there is one. Otherwise, with the set-up at 10 s and a
// delay of 2 s, the time holds at 0 until 12 s and reads 1.5 at 13.5 s.
double TrackPreview::audioTime() const {
    if (auto* player = levelPlayer_.get()) return player->Time_sec_smooth();
    return built_ ? std::max(0.0, Engine::Time::time() - startTime_ - playbackDelay) : 0.0;
}

// False alone means try again next frame; false with failed_ set ends the attempts for good.
bool TrackPreview::Build() {
    auto* level = Engine::FindObjectOfType<MusicalLevelLogic>();
    if (!level) return BuildOwnTrack();
    if (!level->Playable()) {
        failed_ = true;
        return false;
    }
    // The level may not have built its points yet, so this waits without setting failed_.
    if (!level->SplineBuilder() || !level->Coords() || level->SplineBuilder()->Points_hires().empty()) return false;
    spline_ = level->SplineBuilder();
    coords_ = level->Coords();
    levelPlayer_ = level->AudioPlayerObj();
    trackLength_ = levelPlayer_ ? levelPlayer_->Length_sec() : 0.0f;
    if (Engine::Camera* camera = Engine::Camera::main()) coords_->Observer = &camera->transform();
    return true;
}

bool TrackPreview::BuildOwnTrack() {
    creators_ = SceneCreators();
    if (creators_.empty()) return false;
    std::vector<float> envelope = amplitudes;
    if (!trackFile.empty()) {
        auto analysis = SoundUtils::AnalysisCache::Analyze(trackFile);
        if (!analysis) {
            failed_ = true;
            return false;
        }
        envelope = std::move(analysis->amplitudes);
    }
    // At 32 values per second an envelope of 1920 values makes a track of 60 s.
    trackLength_ = static_cast<float>(envelope.size()) / SoundUtils::LevelTrackAnalysis::kSamplesPerSec;
    if (trackValues.smoothingPasses <= 0) {
        Engine::Log::Error("TrackPreview: no theme's track values given");
        failed_ = true;
        return false;
    }
    // spline_ only points at the builder that ownSpline_ owns, so the code below reads both kinds
    // of track the same way.
    ownSpline_ = Content::MakeTrackBuilder(trackValues);
    spline_ = ownSpline_.get();
    try {
        // A track too short to build stays too short, so the error sets failed_ instead of leading
        // to another attempt.
        ownSpline_->GeneratePoints(SmoothedTrackEnvelope(envelope, trackValues.smoothingPasses));
    } catch (const LevelModules::TrackTooShortError& e) {
        Engine::Log::Error(std::string("TrackPreview: ") + e.what());
        failed_ = true;
        return false;
    }
    coords_ = std::make_shared<CoordinatesAnchor::CoordsSystem>(kRecentreDistance, true, false, true);
    if (Engine::Camera* camera = Engine::Camera::main()) coords_->Observer = &camera->transform();
    for (LevelModules::TrackSegmentCreator* creator : creators_) {
        auto* mesh = creator->gameObject().GetComponentInChildren<LevelModules::TrackMeshCreator>();
        if (!mesh) continue;
        creator->SetCoords(coords_);
        ThemedLevelLogic::PreGenerateStrip(*creator, *mesh, *spline_, trackValues.arrays, trackLength_);
    }
    // Playback counts from here plus playbackDelay; audioTime() stays 0 until built_ is set after
    // this returns.
    startTime_ = Engine::Time::time();
    Engine::Log::Info("TrackPreview: " + std::to_string(spline_->Points_hires().size()) + " samples, " +
                      std::to_string(creators_.size()) + " strips, " + std::to_string(trackLength_) + " s");
    return true;
}

// LateUpdate() turns drawing back on just before the capture.
void TrackPreview::Start() {
    // Only the captured frame is drawn: the frames before it are simulated.
    if (captureAt)
        if (auto* app = Engine::Application::Current()) app->SetDrawing(false);
}

void TrackPreview::Update() {
    if (failed_) return;
    if (!built_) {
        built_ = Build();
        if (!built_) return;
    }
    const float t = static_cast<float>(audioTime());
    for (LevelModules::TrackSegmentCreator* creator : creators_) creator->TryCreateNext(t);
}

void TrackPreview::PlaceCamera(Engine::Camera& camera) const {
    using MathUtils::Vector3d;
    // Position on the spline as a fraction of the length: 30 s into a 120 s track is 0.25. The
    // floor of 1e-3 avoids a division by zero, and the clamp holds the camera at the end once the
    // track is over.
    const double u = std::clamp(audioTime() / std::max(trackLength_, 1e-3f), 0.0, 1.0);
    const double delta = 0.002;
    const Vector3d p = spline_->GetPoint(u);
    const Vector3d forward = spline_->GetBitangent(u, delta).Normalized();
    const Vector3d up = spline_->GetNormal(u, delta).Normalized();
    // The offsets are added in double precision track coordinates and converted to scene floats
    // afterwards. With the default values the camera looks along 124 units forward and 14 down.
    const Vector3d eye = p + up * static_cast<double>(cameraHeight) - forward * static_cast<double>(cameraBack);
    const Vector3d target = p + forward * static_cast<double>(lookAhead);
    const glm::vec3 eyeScene = coords_->CoordsPosToScene(eye);
    const glm::vec3 dir = glm::normalize(coords_->CoordsPosToScene(target) - eyeScene);
    camera.transform().SetPositionAndRotation(eyeScene, glm::quatLookAtLH(dir, static_cast<glm::vec3>(up)));
}

void TrackPreview::LateUpdate() {
    if (!built_) return;
    // In a level the car's camera rig films the race; only a track of our own needs the flight.
    Engine::Camera* camera = ownSpline_ ? Engine::Camera::main() : nullptr;
    if (camera) {
        // The camera's transform was set as the observer, so it has to be moved before the check
        // looks at it.
        PlaceCamera(*camera);
        coords_->CheckObserverPos();
        PlaceCamera(*camera); // again, in case the origin moved under it
    }
    // Frames step past the exact time, so the first one at or after captureAt is taken.
    if (captureAt && audioTime() >= *captureAt)
        if (auto* app = Engine::Application::Current()) {
            app->SetDrawing(true);
            app->CaptureFrameAndQuit();
        }
}

} // namespace Korvane::Logic
