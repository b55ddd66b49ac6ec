#pragma once
#include "Engine/Audio/Decoder.h"
#include "SoundUtils/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SoundUtils {

// The analysis a level runs on its set-up: 2048-sample windows, two per whole 2048-sample block,
// 32 amplitude values per second, and the beat map as the sum of a bass and a treble band. Only
// what the level reads is kept: each window's spectrum is reduced to its two band energies as soon
// as it is computed.
struct LevelTrackAnalysis {
    static constexpr int kFftSize = 2048;
    static constexpr int kSamplesPerSec = 32;
    static constexpr float kLowBandEnd = 0.036363635f;
    static constexpr float kHighBandStart = 0.14545454f;
    // Raised whenever the same samples would give other values; stored analyses of another version
    // are not used.
    static constexpr int kVersion = 1;

    std::size_t rows = 0; // windows analysed: the spectrogram's rows, one beat-map value each
    std::vector<float> amplitudes;
    std::vector<float> beatmap;
    // The samples it was made from: their rate, channels and exact length in frames.
    Engine::Audio::DecodedLength decoded;

    static LevelTrackAnalysis Analyze(const PcmData& sound);
    // Decodes the file as it analyses it, holding only a few windows of its samples; the same values
    // as Analyze on the whole decoded track. Nothing when the file cannot be decoded (the reason is
    // in Engine::Audio::LastDecodeFailure, and logged).
    static std::optional<LevelTrackAnalysis> AnalyzeFile(const std::string& path);
    // How many times AnalyzeFile has started decoding a file in this process (a file whose length
    // is not stated up front is decoded twice).
    static std::uint64_t FileDecodes();

    static int SpectrogramCount(std::uint32_t lengthPcm);
    // Where the level places beat `index` of `count`: the track length times index / (count - 1).
    static double BeatTimeSec(std::size_t index, std::size_t count, double lengthSec);
};

} // namespace SoundUtils
