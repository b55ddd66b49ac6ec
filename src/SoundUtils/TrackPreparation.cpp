/*
 * Decodes and analyses a track on a scheduler worker and hands the outcome over through a small
 * locked state that the worker and the TrackPreparation object own together. Failures travel the
 * same way, as a result without audio and with a reason. A separate process-wide count of
 * unfinished tasks lets WaitForAll block until none is left, even those whose owner is gone.
 */
#include "SoundUtils/TrackPreparation.h"

#include "Engine/Core/Log.h"
#include "Managers/PriorityScheduler.h"
#include "SoundUtils/PcmData.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace SoundUtils {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Preparations still running, so the end of a run can wait for them.
struct Running {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

Running& RunningPreparations() {
    static Running running;
    return running;
}

PreparedTrack Unplayable(const AudioTrackInfo& track, std::string why) {
    PreparedTrack prepared;
    prepared.track = track;
    prepared.failure = std::move(why);
    return prepared;
}

} // namespace

struct TrackPreparation::Shared {
    std::mutex mutex;
    std::optional<PreparedTrack> result;
};

PreparedTrack TrackPreparation::Prepare(const AudioTrackInfo& track) {
    // Starts out unplayable, so the early returns only have to fill in the reason; audio is set
    // last, once the analysis has succeeded.
    PreparedTrack prepared = Unplayable(track, "");
    const auto decodeStart = Clock::now();
    std::optional<Engine::Audio::DecodedAudio> audio = Engine::Audio::DecodeFile(track.path);
    prepared.decodeMs = MsSince(decodeStart);
    if (!audio) {
        const std::string& reason = Engine::Audio::LastDecodeFailure();
        prepared.failure = reason.empty() ? "the file could not be read as audio" : reason;
        return prepared;
    }
    // The analysis needs at least one full transform window of frames.
    if (audio->frames < static_cast<std::uint32_t>(LevelTrackAnalysis::kFftSize)) {
        prepared.failure = "it is too short to race";
        return prepared;
    }
    const auto analyseStart = Clock::now();
    const PcmData pcm{audio->samples, audio->sampleRate, audio->channels};
    // Has to run before the decoded audio is moved into the result below, because it reads those
    // samples.
    auto analysis = std::make_shared<LevelTrackAnalysis>(LevelTrackAnalysis::Analyze(pcm));
    prepared.analyseMs = MsSince(analyseStart);
    prepared.analysis = std::move(analysis);
    prepared.audio = std::make_shared<const Engine::Audio::DecodedAudio>(std::move(*audio));
    return prepared;
}

TrackPreparation::TrackPreparation(AudioTrackInfo track) : track_(std::move(track)), shared_(std::make_shared<Shared>()) {
    Engine::Log::Info("Preparing \"" + track_.title + "\" (" + track_.path + ") in the background");
    {
        std::lock_guard lock(RunningPreparations().mutex);
        // Counted before the task is queued; otherwise WaitForAll could see zero while this one
        // still waits for a worker.
        ++RunningPreparations().count;
    }
    // Captures the shared state and a copy of the track, not this, so the object may be destroyed
    // while the task runs.
    Korvane::Managers::PriorityScheduler::BelowNormal().QueueTask([shared = shared_, track = track_] {
        std::optional<PreparedTrack> prepared;
        try {
            prepared = Prepare(track);
        } catch (const std::exception& e) {
            // Turning the exception into a result keeps the task going to the countdown below;
            // without it WaitForAll would never return.
            prepared = Unplayable(track, e.what());
        }
        if (prepared->Playable())
            Engine::Log::Info("Prepared \"" + track.title + "\": decoded in " + std::to_string(std::lround(prepared->decodeMs)) +
                              " ms, analysed in " + std::to_string(std::lround(prepared->analyseMs)) + " ms");
        {
            std::lock_guard lock(shared->mutex);
            shared->result = std::move(prepared);
        }
        // Counts down only after the result is stored, so once WaitForAll returns the results are
        // in place.
        Running& running = RunningPreparations();
        std::lock_guard lock(running.mutex);
        if (--running.count == 0) running.idle.notify_all();
    });
}

TrackPreparation::~TrackPreparation() = default;

bool TrackPreparation::Ready() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->result.has_value();
}

PreparedTrack TrackPreparation::Take() {
    std::lock_guard lock(shared_->mutex);
    PreparedTrack taken = shared_->result ? std::move(*shared_->result) : Unplayable(track_, "it was taken already");
    // The moved-from optional would still count as a value; resetting it turns Ready false and
    // gives a second call the unplayable answer.
    shared_->result.reset();
    return taken;
}

void TrackPreparation::WaitForAll() {
    Running& running = RunningPreparations();
    std::unique_lock lock(running.mutex);
    running.idle.wait(lock, [&] { return running.count == 0; });
}

} // namespace SoundUtils
