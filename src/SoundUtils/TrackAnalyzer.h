#pragma once
#include "Engine/Audio/Sound.h"
#include "SoundUtils/PcmData.h"

#include <vector>

namespace SoundUtils {

// Whole-track analysis: a spectrogram of evenly spread windows, an amplitude envelope, and beat maps
// of spectrogram bands.
class TrackAnalyzer {
public:
    enum class FFTWindowing { None = 0, BlackmanHarris = 1, Blackman = 2, Hamming = 3, Magic = 4, WaveZero = 5 };

    // Row i = magnitudes of window i (fftSize / 2 bins).
    using Spectrogram = std::vector<std::vector<float>>;

    // Blocks until both outputs are complete; the transforms run on the shared worker pool in
    // batches of at most 31. `fftSize` must be a power of two. No window function is applied
    // whatever `windowing` says (the transform sees the rectified first channel).
    static void AnalyzeTrack(const PcmData& sound, int fftSize, FFTWindowing windowing, int spectrogramCount,
                             int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes);
    // The same on a sound of the game's audio system, its data locked for the whole analysis.
    static void AnalyzeTrack(Engine::Audio::Sound sound, int fftSize, FFTWindowing windowing, int spectrogramCount,
                             int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes);

    // One value per row: the band energy of bins [start, end) at its local peaks, 0 elsewhere.
    static void GetBeatmap(const Spectrogram& spectrogram, int start, int end, std::vector<float>& outBeatMap);

    // Window weight of sample i of an N-sample window, with invN_Minus1 = 1 / (N - 1).
    static float GetWindow_BlackmanHarris(int i, float invN_Minus1);
    static float GetWindow_Blackman(int i, float invN_Minus1);
    static float GetWindow_Hamming(int i, float invN_Minus1);
};

} // namespace SoundUtils
