/*
 * Reduces a track to amplitudes and one beat map, from samples in memory or from a file as it is
 * decoded. BandAnalysis passes the samples to a TrackAnalyzer stream, keeps a low and a high band
 * energy of each row, and makes a beat map of each band at the end. The stream must know the frame
 * count before the first sample, so AnalyzeFile starts from the length the decoder expects and, if
 * that is missing or wrong, decodes again with the count the first pass gave.
 */
#include "SoundUtils/LevelTrackAnalysis.h"

#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Log.h"
#include "SoundUtils/ArrayUtils.h"
#include "SoundUtils/TrackAnalyzer.h"

#include <atomic>
#include <limits>
#include <memory>
#include <stdexcept>

namespace SoundUtils {
namespace {

constexpr int kBins = LevelTrackAnalysis::kFftSize / 2;
// 1023 * 0.0364 is 37.2, so 37; BandEnergy leaves its end out, so the low band is bins 0 to 36.
const int kLowEnd = static_cast<int>(static_cast<float>(kBins - 1) * LevelTrackAnalysis::kLowBandEnd);
// 1023 * 0.1455 is 148.8, so the high band runs from bin 148 to 1022.
const int kHighStart = static_cast<int>(static_cast<float>(kBins - 1) * LevelTrackAnalysis::kHighBandStart);

std::atomic<std::uint64_t> gFileDecodes{0};

// One analysis in progress: the sound's samples go in block by block, each row leaves only its
// two band energies behind.
class BandAnalysis {
public:
    BandAnalysis(std::uint32_t frames, int sampleRate, int channels)
        : rows_(static_cast<std::size_t>(LevelTrackAnalysis::SpectrogramCount(frames))), low_(rows_), high_(rows_),
          stream_(frames, sampleRate, channels, LevelTrackAnalysis::kFftSize, static_cast<int>(rows_),
                  LevelTrackAnalysis::kSamplesPerSec, [this](int index, std::span<const float> row) {
                      // Rows come from worker tasks in no fixed order; each writes only its own
                      // elements, so no lock is needed.
                      low_[static_cast<std::size_t>(index)] = TrackAnalyzer::BandEnergy(row, 0, kLowEnd);
                      high_[static_cast<std::size_t>(index)] = TrackAnalyzer::BandEnergy(row, kHighStart, kBins - 1);
                  }) {}

    void Append(std::span<const std::int16_t> samples) { stream_.Append(samples); }

    LevelTrackAnalysis Finish() {
        LevelTrackAnalysis result;
        result.rows = rows_;
        result.amplitudes = stream_.Finish();
        std::vector<float> high;
        TrackAnalyzer::GetBeatmap(low_, result.beatmap);
        TrackAnalyzer::GetBeatmap(high_, high);
        ArrayUtils::Sum(result.beatmap, high);
        return result;
    }

private:
    // Stays first: the vectors and the stream are sized from it while the object is built.
    std::size_t rows_;
    std::vector<float> low_;
    std::vector<float> high_;
    TrackAnalyzer::Stream stream_; // last: its rows land in the vectors above
};

// Feeds a file's decoded blocks into an analysis sized by a length known before the first block:
// the one the decoder expects, or the one a previous pass decoded.
class AnalysingSink : public Engine::Audio::SampleSink {
public:
    explicit AnalysingSink(std::optional<std::uint32_t> knownFrames) : knownFrames_(knownFrames) {}

    void Begin(int sampleRate, int channels, std::uint64_t expectedFrames) override {
        // An expected length of zero or beyond 32 bits builds no analysis; that pass then only
        // yields the decoded length.
        if (!knownFrames_ && expectedFrames > 0 && expectedFrames <= std::numeric_limits<std::uint32_t>::max())
            knownFrames_ = static_cast<std::uint32_t>(expectedFrames);
        if (knownFrames_) analysis_ = std::make_unique<BandAnalysis>(*knownFrames_, sampleRate, channels);
    }
    void Append(std::span<const std::int16_t> samples) override {
        if (analysis_) analysis_->Append(samples);
    }

    // The analysis when the decoded length is the one it was sized for.
    std::optional<LevelTrackAnalysis> Finish(std::uint32_t decodedFrames) {
        // Window starts and amplitude slots depend on the frame count, so values made with a wrong
        // count are thrown away.
        if (!analysis_ || decodedFrames != *knownFrames_) return std::nullopt;
        return analysis_->Finish();
    }

private:
    std::optional<std::uint32_t> knownFrames_;
    std::unique_ptr<BandAnalysis> analysis_;
};

// The count comes back even when `result` stays empty; that is how AnalyzeFile gets the length for
// its second pass.
std::optional<std::uint32_t> DecodeAndAnalyse(const std::string& path, std::optional<std::uint32_t> knownFrames,
                                              std::optional<LevelTrackAnalysis>& result) {
    ++gFileDecodes;
    AnalysingSink sink(knownFrames);
    const std::optional<Engine::Audio::DecodedLength> length = Engine::Audio::DecodeFileInto(path, sink, !knownFrames);
    if (!length) return std::nullopt;
    result = sink.Finish(length->frames);
    if (result) result->decoded = *length;
    return length->frames;
}

} // namespace

int LevelTrackAnalysis::SpectrogramCount(std::uint32_t lengthPcm) {
    // 5000 frames hold two whole blocks, so 4 rows; under 2048 frames there are none.
    return static_cast<int>(lengthPcm / kFftSize) * 2;
}

double LevelTrackAnalysis::BeatTimeSec(std::size_t index, std::size_t count, double lengthSec) {
    // The last row falls on the track's end: of 5 rows over 100 s, row 1 is at 25 s. A single row
    // gives 0 instead of dividing by zero.
    return count > 1 ? lengthSec * static_cast<double>(index) / static_cast<double>(count - 1) : 0.0;
}

LevelTrackAnalysis LevelTrackAnalysis::Analyze(const PcmData& sound) {
    if (sound.channels < 1 && !sound.samples.empty()) throw std::invalid_argument("LevelTrackAnalysis: no channels");
    BandAnalysis analysis(sound.Frames(), sound.sampleRate, sound.channels);
    analysis.Append(sound.samples);
    LevelTrackAnalysis result = analysis.Finish();
    result.decoded = {sound.sampleRate, sound.channels, sound.Frames()};
    return result;
}

std::optional<LevelTrackAnalysis> LevelTrackAnalysis::AnalyzeFile(const std::string& path) {
    std::optional<LevelTrackAnalysis> result;
    const std::optional<std::uint32_t> frames = DecodeAndAnalyse(path, std::nullopt, result);
    if (!frames || result) return result;
    // The file stated no length, or another one than it decoded to: once more, now that it is known.
    Engine::Log::Info("\"" + path + "\" does not state its exact length; analysing it in a second pass");
    if (DecodeAndAnalyse(path, frames, result) && !result)
        Engine::Log::Error("\"" + path + "\" changed while it was analysed");
    return result;
}

std::uint64_t LevelTrackAnalysis::FileDecodes() { return gFileDecodes.load(); }

} // namespace SoundUtils
