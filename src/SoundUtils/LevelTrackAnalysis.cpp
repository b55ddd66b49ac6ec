#include "SoundUtils/LevelTrackAnalysis.h"

#include "SoundUtils/ArrayUtils.h"
#include "SoundUtils/LockedSound.h"

namespace SoundUtils {

int LevelTrackAnalysis::SpectrogramCount(std::uint32_t lengthPcm) {
    return static_cast<int>(lengthPcm / kFftSize) * 2;
}

double LevelTrackAnalysis::BeatTimeSec(std::size_t index, std::size_t count, double lengthSec) {
    return count > 1 ? lengthSec * static_cast<double>(index) / static_cast<double>(count - 1) : 0.0;
}

LevelTrackAnalysis LevelTrackAnalysis::Analyze(const PcmData& sound) {
    LevelTrackAnalysis result;
    TrackAnalyzer::AnalyzeTrack(sound, kFftSize, TrackAnalyzer::FFTWindowing::Magic, SpectrogramCount(sound.Frames()),
                                kSamplesPerSec, result.spectrogram, result.amplitudes);
    // A track too short for one window has no rows; its bands are those a row would have.
    const int bins = result.spectrogram.empty() ? kFftSize / 2 : static_cast<int>(result.spectrogram[0].size());
    const auto lowEnd = static_cast<int>(static_cast<float>(bins - 1) * kLowBandEnd);
    const auto highStart = static_cast<int>(static_cast<float>(bins - 1) * kHighBandStart);
    std::vector<float> high;
    TrackAnalyzer::GetBeatmap(result.spectrogram, 0, lowEnd, result.beatmap);
    TrackAnalyzer::GetBeatmap(result.spectrogram, highStart, bins - 1, high);
    ArrayUtils::Sum(result.beatmap, high);
    return result;
}

LevelTrackAnalysis LevelTrackAnalysis::Analyze(Engine::Audio::Sound sound) {
    const LockedSound locked(sound);
    return Analyze(locked.pcm());
}

} // namespace SoundUtils
