/*
 * Collects played frames in a ring and turns a copy of it into magnitude spectra. Feed overwrites
 * the oldest frames, Snapshot unrolls the ring into time order, and Compute windows that copy,
 * transforms it two channels at a time and scales the result. The window, twiddle and bit-reversal
 * tables depend on the size and window type, so changing either rebuilds them.
 */
#include "Engine/Audio/FftAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Audio {

FftAnalyzer::FftAnalyzer() { BuildTables(); }

bool FftAnalyzer::SetWindowSize(int size) {
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
    // 992.
    if (size < kMinWindow || size > kMaxWindow || (size & (size - 1)) != 0) return false;
    if (size == size_) return true;
    size_ = size;
    // The ring's length changes with the window, so the old history is dropped; setting the same
    // size again keeps it.
    history_.assign(std::size_t(size_) * channels_, 0.0f);
    write_ = 0;
    BuildTables();
    return true;
}

void FftAnalyzer::SetWindowType(FftWindow type) {
    type_ = type;
    BuildTables();
}

void FftAnalyzer::Feed(const float* interleaved, int frames, int stride) {
    const int channels = std::min(stride, FftSpectrum::kMaxChannels);
    // Frames of another width cannot share the interleaved ring, so a new channel count starts it
    // again from silence.
    if (channels != channels_) {
        channels_ = channels;
        history_.assign(std::size_t(size_) * channels_, 0.0f);
        write_ = 0;
    }
    // Only the last window of a long block can matter.
    int skip = std::max(0, frames - size_);
    // With a window of 1024, a block of 4096 frames starts at 3072 and fills the ring exactly
    // once.
    for (int i = skip; i < frames; ++i) {
        float* dst = &history_[std::size_t(write_) * channels_];
        if (interleaved)
            std::copy_n(interleaved + std::size_t(i) * stride, channels_, dst);
        else
            std::fill_n(dst, channels_, 0.0f);
        write_ = (write_ + 1) % size_;
    }
}

void FftAnalyzer::Clear() {
    std::fill(history_.begin(), history_.end(), 0.0f);
    write_ = 0;
}

void FftAnalyzer::Snapshot() {
    snapshotChannels_ = channels_;
    snapshot_.resize(history_.size());
    // `write_` is the next slot to overwrite, hence the oldest frame. With 1024 frames and
    // `write_` at 3, frames 3 to 1023 are copied first, then 0 to 2.
    std::size_t split = std::size_t(write_) * channels_;
    std::copy(history_.begin() + std::ptrdiff_t(split), history_.end(), snapshot_.begin());
    std::copy(history_.begin(), history_.begin() + std::ptrdiff_t(split),
              snapshot_.begin() + std::ptrdiff_t(history_.size() - split));
}

// Windowed samples of one channel, in bit-reversed order; zeros for a channel past the last.
void FftAnalyzer::Load(int channel, std::vector<float>& target) {
    for (int n = 0; n < size_; ++n)
        target[std::size_t(bitReverse_[n])] =
            channel < snapshotChannels_ ? snapshot_[std::size_t(n) * snapshotChannels_ + channel] * window_[n] : 0.0f;
}

FftSpectrum FftAnalyzer::Compute() {
    FftSpectrum out;
    out.length = size_;
    out.numchannels = snapshotChannels_;
    // The sums below leave out the 1/2, which cancels the 2. A full-scale sine on a bin gives
    // |A[k]| = sum / 2, so `ar`, `ai` have length sum and the result is 1.
    const float scale = windowSum_ > 0 ? 1.0f / windowSum_ : 0.0f; // 2/sum for the magnitude, 1/2 for the split
    const int n = size_;
    // Two real channels per complex transform: z = a + ib, then A[k] = (Z[k] + Z*[n-k]) / 2 and
    // B[k] = (Z[k] - Z*[n-k]) / 2i. Real input mirrors, so half the bins give all of them.
    for (int c = 0; c < snapshotChannels_; c += 2) {
        Load(c, _re);
        // With an odd channel count the last pass loads zeros as the imaginary part, and `b` stays
        // null.
        Load(c + 1, im_);
        Transform();
        auto& a = spectra_[c];
        a.resize(n);
        auto* b = c + 1 < snapshotChannels_ ? &spectra_[c + 1] : nullptr;
        if (b) b->resize(n);
        for (int k = 0; k <= n / 2; ++k) {
            // The mask turns n into 0 for k = 0, so bin 0 pairs with itself, as bin n / 2 does.
            const int m = (n - k) & (n - 1);
            const float ar = _re[k] + _re[m], ai = im_[k] - im_[m];
            const float br = im_[k] + im_[m], bi = _re[m] - _re[k];
            a[k] = a[m] = std::sqrt(ar * ar + ai * ai) * scale;
            if (b) (*b)[k] = (*b)[m] = std::sqrt(br * br + bi * bi) * scale;
        }
        // These point into `spectra_`, so the result is a view that the analyzer owns and the next
        // Compute overwrites.
        out.spectrum[c] = a.data();
        if (b) out.spectrum[c + 1] = b->data();
    }
    return out;
}

void FftAnalyzer::BuildTables() {
    const int n = size_;
    const double pi = std::numbers::pi;
    window_.resize(n);
    windowSum_ = 0;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 to 1 inclusive, which makes the window symmetric: Hanning is 0 at both ends
        // and close to 1 in the middle.
        double x = double(i) / (n - 1);
        double w = 1;
        switch (type_) {
        case FftWindow::Rect: w = 1; break;
        case FftWindow::Triangle: w = 1 - std::abs(2 * x - 1); break;
        case FftWindow::Hamming: w = 0.54 - 0.46 * std::cos(2 * pi * x); break;
        case FftWindow::Hanning: w = 0.5 - 0.5 * std::cos(2 * pi * x); break;
        case FftWindow::Blackman: w = 0.42 - 0.5 * std::cos(2 * pi * x) + 0.08 * std::cos(4 * pi * x); break;
        case FftWindow::BlackmanHarris:
            w = 0.35875 - 0.48829 * std::cos(2 * pi * x) + 0.14128 * std::cos(4 * pi * x) - 0.01168 * std::cos(6 * pi * x);
            break;
        }
        window_[i] = float(w);
        // Compute divides by this sum, so a sine on a bin reads the same level whichever window is
        // chosen.
        windowSum_ += float(w);
    }
    // Each stage's twiddles side by side (stage `half` at offset half - 1), read in order.
    _twiddleRe.resize(n);
    twiddleIm_.resize(n);
    // The stages take 1, 2, 4, up to n / 2 entries at offsets 0, 1, 3 and so on, n - 1 in all, so
    // n slots are enough.
    for (int half = 1; half < n; half *= 2)
        for (int k = 0; k < half; ++k) {
            _twiddleRe[half - 1 + k] = float(std::cos(-pi * k / half));
            twiddleIm_[half - 1 + k] = float(std::sin(-pi * k / half));
        }
    bitReverse_.resize(n);
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    for (int i = 0; i < n; ++i) {
        int r = 0;
        // Mirrors the index within `bits` bits: for n = 128 there are 7, so 1 goes to 64 and 3 to
        // 96.
        for (int b = 0; b < bits; ++b) r |= ((i >> b) & 1) << (bits - 1 - b);
        bitReverse_[i] = r;
    }
    _re.resize(n);
    im_.resize(n);
}

// In-place iterative radix-2 transform of (`_re`, `im_`), already in bit-reversed order.
void FftAnalyzer::Transform() {
    const int n = size_;
    float* re = _re.data();
    float* im = im_.data();
    // Each pass joins pairs of `half`-point transforms into ones twice as long, starting from
    // single samples.
    for (int half = 1; half < n; half *= 2) {
        const float* wr = &_twiddleRe[std::size_t(half) - 1];
        const float* wi = &twiddleIm_[std::size_t(half) - 1];
        for (int start = 0; start < n; start += 2 * half) {
            float* ar = re + start;
            float* ai = im + start;
            float* br = ar + half;
            float* bi = ai + half;
            for (int k = 0; k < half; ++k) {
                const float tr = wr[k] * br[k] - wi[k] * bi[k];
                const float ti = wr[k] * bi[k] + wi[k] * br[k];
                // The difference is written first because it needs `ar` and `ai` before the sum
                // replaces them.
                br[k] = ar[k] - tr;
                bi[k] = ai[k] - ti;
                ar[k] += tr;
                ai[k] += ti;
            }
        }
    }
}

} // namespace Engine::Audio
