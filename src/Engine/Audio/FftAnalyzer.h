#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Engine::Audio {

enum class FftWindow { Rect = 0, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// The spectrum read-out of an FFT unit: `length` magnitudes per channel over the whole window
// (the second half mirrors the first), one array per channel. A full-scale sine on a bin reads 1.
struct FftSpectrum {
    static constexpr int kMaxChannels = 32;
    std::int32_t length = 0;
    std::int32_t numchannels = 0;
    std::array<const float*, kMaxChannels> spectrum{};
};

// Keeps the last window of what a channel played and turns it into magnitude spectra.
// Feed runs on the mixer's side and Snapshot under the same lock; Compute only touches the snapshot.
class FftAnalyzer {
public:
    static constexpr int kMinWindow = 128;
    static constexpr int kMaxWindow = 16384;

    FftAnalyzer();

    // A power of two in [kMinWindow, kMaxWindow]; false (and no change) otherwise.
    bool SetWindowSize(int size);
    int windowSize() const { return size_; }
    void SetWindowType(FftWindow type);
    FftWindow windowType() const { return type_; }

    // `interleaved` holds `frames` frames of `channels` samples; null feeds silence.
    void Feed(const float* interleaved, int frames, int channels);
    void Clear();

    void Snapshot();
    // Spectra of the last snapshot; the arrays stay valid until the next Compute.
    FftSpectrum Compute();

private:
    void BuildTables();
    void Transform();
    void Load(int channel, std::vector<float>& target);

    int size_ = 1024;
    FftWindow type_ = FftWindow::Hanning;
    int channels_ = 0;
    std::vector<float> history_; // interleaved ring of `size_` frames
    int write_ = 0;

    int snapshotChannels_ = 0;
    std::vector<float> snapshot_; // oldest frame first, interleaved
    std::vector<float> window_;
    float windowSum_ = 0;
    std::vector<float> _twiddleRe, twiddleIm_;
    std::vector<int> bitReverse_;
    std::vector<float> _re, im_;
    std::array<std::vector<float>, FftSpectrum::kMaxChannels> spectra_;
};

} // namespace Engine::Audio
