#pragma once
#include "SoundUtils/PcmData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace SoundUtils {

// Whole-track analysis: a spectrogram of evenly spread windows, an amplitude envelope, and beat maps
// of spectrogram bands.
class TrackAnalyzer {
public:
    enum class FFTWindowing { None = 0, BlackmanHarris = 1, Blackman = 2, Hamming = 3, Magic = 4, WaveZero = 5 };

    // Row i = magnitudes of window i (fftSize / 2 bins).
    using Spectrogram = std::vector<std::vector<float>>;
    // Takes row `index` of the spectrogram as soon as it is computed: rows come from the worker
    // threads, several at once and in no particular order, and the magnitudes only live for the call.
    using RowSink = std::function<void(int index, std::span<const float> magnitudes)>;

    // The analysis fed a block of samples at a time, for a sound whose length is known before its
    // samples: only the samples of the windows still to come are kept, and each row goes to the
    // sink instead of a spectrogram. The transforms run on the shared worker pool in batches of at
    // most 31 while the next samples arrive. `fftSize` must be a power of two. No window function
    // is applied (the transform sees the rectified first channel).
    class Stream {
    public:
        Stream(std::uint32_t frames, int sampleRate, int channels, int fftSize, int spectrogramCount, int samplesPerSec,
               RowSink rows);
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        // Interleaved frames in order; those past the sound's length are ignored.
        void Append(std::span<const std::int16_t> interleaved);
        // Waits for the last rows and gives the amplitude envelope. Every frame must have arrived.
        std::vector<float> Finish();

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    // How many amplitude values the analysis of `frames` at `sampleRate` gives (whole milliseconds
    // of the length times `samplesPerSec`). Throws std::invalid_argument beyond any real track.
    static int AmplitudeCount(std::uint32_t frames, int sampleRate, int samplesPerSec);

    // The whole analysis of a sound in memory; blocks until both outputs are complete.
    static void AnalyzeTrack(const PcmData& sound, int fftSize, FFTWindowing windowing, int spectrogramCount,
                             int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes);

    // The band energy of one row: bins [start, end) summed in order, clamped to the row.
    static float BandEnergy(std::span<const float> row, int start, int end);
    // One value per row: the band energy of bins [start, end) at its local peaks, 0 elsewhere.
    static void GetBeatmap(const Spectrogram& spectrogram, int start, int end, std::vector<float>& outBeatMap);
    // The same from each row's band energy.
    static void GetBeatmap(const std::vector<float>& energy, std::vector<float>& outBeatMap);

    // Window weight of sample i of an N-sample window, with invN_Minus1 = 1 / (N - 1).
    static float GetWindow_BlackmanHarris(int i, float invN_Minus1);
    static float GetWindow_Blackman(int i, float invN_Minus1);
    static float GetWindow_Hamming(int i, float invN_Minus1);
};

} // namespace SoundUtils
