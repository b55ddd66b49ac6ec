#pragma once
#include "Engine/Audio/Sound.h"
#include "SoundUtils/PcmData.h"
#include "SoundUtils/TrackAnalyzer.h"

#include <vector>

namespace SoundUtils {

// The analysis a level runs on its set-up: 2048-sample windows, two per whole 2048-sample block,
// 32 amplitude values per second, and the beat map as the sum of a bass and a treble band.
struct LevelTrackAnalysis {
    static constexpr int kFftSize = 2048;
    static constexpr int kSamplesPerSec = 32;
    static constexpr float kLowBandEnd = 0.036363635f;
    static constexpr float kHighBandStart = 0.14545454f;

    TrackAnalyzer::Spectrogram spectrogram;
    std::vector<float> amplitudes;
    std::vector<float> beatmap;

    static LevelTrackAnalysis Analyze(const PcmData& sound);
    // On a sound of the game's audio system (FmodManager), as the level's set-up runs it.
    static LevelTrackAnalysis Analyze(Engine::Audio::Sound sound);
    static int SpectrogramCount(std::uint32_t lengthPcm);
    // Where the level places beat `index` of `count`: the track length times index / (count - 1).
    static double BeatTimeSec(std::size_t index, std::size_t count, double lengthSec);
};

} // namespace SoundUtils
