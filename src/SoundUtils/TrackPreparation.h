#pragma once
#include "Engine/Audio/Decoder.h"
#include "SoundUtils/AudioTrackInfo.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <memory>
#include <string>

namespace SoundUtils {

// What a level needs of a track before it can start: the decoded audio and the level's analysis
// (amplitudes and beat map). Empty audio means the track cannot be played.
struct PreparedTrack {
    AudioTrackInfo track;
    std::shared_ptr<const Engine::Audio::DecodedAudio> audio;
    std::shared_ptr<const LevelTrackAnalysis> analysis;
    std::string failure; // why it cannot be played, in words for the player
    double decodeMs = 0;
    double analyseMs = 0;

    bool Playable() const { return audio != nullptr; }
};

// Decodes and analyses one track on a background worker, so the next level can start without
// waiting for either. Dropping it before it is done lets the worker finish and throws the result away.
class TrackPreparation {
public:
    explicit TrackPreparation(AudioTrackInfo track);
    ~TrackPreparation();
    TrackPreparation(const TrackPreparation&) = delete;
    TrackPreparation& operator=(const TrackPreparation&) = delete;

    const AudioTrackInfo& Track() const { return track_; }
    bool Ready() const;
    // Once Ready: the result, moved out (a second call gives an empty one).
    PreparedTrack Take();

    // The work itself, on the calling thread.
    static PreparedTrack Prepare(const AudioTrackInfo& track);
    // Waits until no preparation runs any more (the end of a run, before the process goes).
    static void WaitForAll();

private:
    struct Shared;
    AudioTrackInfo track_;
    std::shared_ptr<Shared> shared_;
};

} // namespace SoundUtils
