/*
 * Turns a sound's first channel into one row of spectrum magnitudes per window and a series of
 * amplitudes, and finds beats in band energies. Stream takes samples block by block: once a
 * window's frames are in, the calling thread rectifies them and adds them to the amplitudes, and a
 * task transforms them and hands the row to the sink. Two batches of buffers take turns, so a
 * batch's tasks must end before its slots are filled again. Finish needs all the stated frames,
 * waits for the rows and scales the amplitudes. GetBeatmap needs the whole energy series at once.
 */
#include "SoundUtils/TrackAnalyzer.h"

#include "Engine/Tasks/Tasks.h"
#include "MathUtils/FFT.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>

#if defined(__SSE__)
#include <xmmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace SoundUtils {
namespace {

// Windows per batch: only this many buffers are ever in use at once.
constexpr int kBatchSize = 31;
constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr float kPi = 3.1415927f;
constexpr float kBeatFloor = 0.01f;
constexpr std::size_t kMaxLookBack = 16;
constexpr std::size_t kAverageSpan = 32;
constexpr std::size_t kLookAhead = 4;
constexpr int kMaxAmplitudes = 1 << 30;

using Buffer = std::vector<std::complex<float>>;

// Fills the buffer with the rectified samples and adds each to its amplitude: sample j is frame
// `w + j` of the sound. The running amplitude stays in a register while consecutive samples fall
// into the same value: the same additions in the same order, without a store and reload per sample.
void ReadWindow(std::span<const std::int16_t> samples, std::int64_t w, float invLastFrame, float lastAmplitude,
                Buffer& buffer, std::vector<float>& amplitudes) {
    const int lastIndex = static_cast<int>(amplitudes.size()) - 1;
    int current = -1;
    float sum = 0.0f;
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const float x = std::fabs(static_cast<float>(samples[j]) * kSampleScale);
        buffer[j] = {x, 0.0f};
        if (lastIndex < 0) continue;
        // Maps frame f to f / (N - 1) * (A - 1), rounded down: frame 22050 of 44100 with 32 values
        // gives 15.5, so value 15. The min holds back a product rounded up past the last value.
        const int k = std::min(static_cast<int>(static_cast<float>(w + static_cast<std::int64_t>(j)) * invLastFrame * lastAmplitude), lastIndex);
        if (k != current) {
            if (current >= 0) amplitudes[static_cast<std::size_t>(current)] = sum;
            current = k;
            // Starts from the stored sum, since an overlapping earlier window may already have
            // added to this value.
            sum = amplitudes[static_cast<std::size_t>(k)];
        }
        sum += x;
    }
    if (current >= 0) amplitudes[static_cast<std::size_t>(current)] = sum;
    // Slots are reused and hold the last transform's output, so the part beyond a short sound must
    // be cleared.
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(samples.size()), buffer.end(), std::complex<float>{});
}

// row[k] = sqrt(re^2 + im^2) of entry k. Four at a time with SSE or NEON where available: the same
// correctly rounded operations, which the compiler will not vectorise itself because of errno.
// The multiplies and the add stay separate (no fused multiply-add), as in the scalar loop.
void Magnitudes(const Buffer& buffer, std::vector<float>& row) {
    const float* data = reinterpret_cast<const float*>(buffer.data());
    float* out = row.data();
    std::size_t k = 0;
#if defined(__SSE__)
    for (; k + 4 <= row.size(); k += 4) {
        const __m128 a = _mm_loadu_ps(data + 2 * k);
        const __m128 b = _mm_loadu_ps(data + 2 * k + 4);
        // `a` holds entries k and k + 1, `b` the next two; the shuffles gather the four real
        // parts, then the four imaginary ones.
        const __m128 re = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 im = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        _mm_storeu_ps(out + k, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(re, re), _mm_mul_ps(im, im))));
    }
#elif defined(__aarch64__)
    for (; k + 4 <= row.size(); k += 4) {
        const float32x4x2_t z = vld2q_f32(data + 2 * k); // de-interleaves: val[0] = re, val[1] = im
        vst1q_f32(out + k, vsqrtq_f32(vaddq_f32(vmulq_f32(z.val[0], z.val[0]), vmulq_f32(z.val[1], z.val[1]))));
    }
#endif
    for (; k < row.size(); ++k) {
        const float re = data[2 * k];
        const float im = data[2 * k + 1];
        out[k] = std::sqrt(re * re + im * im);
    }
}

// Works in place. The row has half the buffer's length: for real input the second half of the
// spectrum mirrors the first.
void TransformInto(Buffer& buffer, std::vector<float>& row) {
    MathUtils::FFT::CalculateFFT(buffer);
    Magnitudes(buffer, row);
}

float Cosine(int i, float m, float invN_Minus1) {
    return std::cos(static_cast<float>(i) * kPi * m * invN_Minus1);
}

} // namespace

struct TrackAnalyzer::Stream::State {
    struct Batch {
        std::vector<Buffer> buffers;
        std::vector<std::vector<float>> rows;
        Engine::TaskGroup tasks;
    };

    std::int64_t frames = 0;
    int channels = 0;
    int fftSize = 0;
    int count = 0;
    std::int64_t lastStart = 0;  // the largest window start
    float invLastFrame = 0.0f;   // 1 / (N - 1); 0 for a one-frame sound
    float lastAmplitude = 0.0f;  // A - 1
    RowSink rows;
    std::vector<float> amplitudes;
    std::vector<std::int16_t> pending; // the first channel from frame `base` on
    std::int64_t base = 0;
    // Frames accepted so far; `pending` covers `base` up to this, so its size is received - base.
    std::int64_t received = 0;
    int next = 0; // the next window to transform
    // One batch fills while the other's transforms run.
    Batch batches[2];
    int batch = 0;
    int slot = 0;

    // Start frame of window i, spread evenly from 0 to N - fftSize.
    std::int64_t WindowStart(int i) const {
        if (count < 2 || frames < 2) return 0;
        // Spreads the starts over all frames and then clamps them: with 44100 frames and 42
        // windows of 2048, window 1 starts at 1075 (from 1075.6), while windows 40 and 41 both end
        // up at the last start, 42052.
        const double pos = static_cast<double>(frames - 1) * (static_cast<double>(i) / static_cast<double>(count - 1));
        return std::clamp<std::int64_t>(static_cast<std::uint32_t>(pos), 0, lastStart);
    }

    // Frames past the end (a sound shorter than a window) read as silence and add nothing.
    void TransformReadyWindows() {
        while (next < count) {
            const std::int64_t w = WindowStart(next);
            const std::int64_t end = std::min<std::int64_t>(frames, w + fftSize);
            if (received < end) return;
            Batch& b = batches[batch];
            Buffer& buffer = b.buffers[static_cast<std::size_t>(slot)];
            std::vector<float>& row = b.rows[static_cast<std::size_t>(slot)];
            const std::span<const std::int16_t> window(pending.data() + (w - base), static_cast<std::size_t>(std::max<std::int64_t>(0, end - w)));
            // Runs on the calling thread, window after window, so the amplitudes need no lock and
            // their float sums do not depend on task timing.
            ReadWindow(window, w, invLastFrame, lastAmplitude, buffer, amplitudes);
            const int index = next++;
            b.tasks.Run([this, &buffer, &row, index] {
                TransformInto(buffer, row);
                // The sink runs inside the task, possibly alongside others and in no fixed order.
                // It must take what it needs now, as a later window in this slot overwrites the
                // row.
                rows(index, row);
            });
            // After 31 windows the other batch takes over; waiting for its earlier tasks frees its
            // slots and keeps at most 62 windows in flight.
            if (++slot == kBatchSize) {
                batch = 1 - batch;
                slot = 0;
                batches[batch].tasks.Wait();
            }
        }
    }

    // Keeps the samples from the next window's start on, moving them down once enough have passed.
    void DropPassedSamples() {
        const std::int64_t keepFrom = next < count ? std::min(WindowStart(next), received) : received;
        const auto passed = static_cast<std::size_t>(keepFrom - base);
        // Erasing shifts the rest down, so it is put off until half of `pending` or 65536 samples
        // have passed.
        if (passed < pending.size() / 2 && passed < (std::size_t{1} << 16)) return;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(passed));
        base = keepFrom;
    }

    void WaitAll() {
        batches[0].tasks.Wait();
        batches[1].tasks.Wait();
    }
};

// Goes through whole milliseconds, then rounds down: 100000 frames at 44100 Hz are 2267 ms, which
// at 32 per second is 72.5, so 72 values.
int TrackAnalyzer::AmplitudeCount(std::uint32_t frames, int sampleRate, int samplesPerSec) {
    const std::uint32_t lengthMs =
        sampleRate > 0 ? static_cast<std::uint32_t>(std::uint64_t{frames} * 1000 / static_cast<std::uint64_t>(sampleRate)) : 0;
    const float lengthSec = static_cast<float>(lengthMs) / 1000.0f;
    const float amplitudes = static_cast<float>(samplesPerSec) * lengthSec;
    if (amplitudes > static_cast<float>(kMaxAmplitudes)) throw std::invalid_argument("TrackAnalyzer: too many amplitude values");
    return amplitudes > 0.0f ? static_cast<int>(amplitudes) : 0;
}

TrackAnalyzer::Stream::Stream(std::uint32_t frames, int sampleRate, int channels, int fftSize, int spectrogramCount,
                              int samplesPerSec, RowSink rows)
    : state_(std::make_unique<State>()) {
    if (fftSize < 2 || (fftSize & (fftSize - 1)) != 0)
        throw std::invalid_argument("TrackAnalyzer: the FFT size must be a power of two");
    if (spectrogramCount < 0) throw std::invalid_argument("TrackAnalyzer: negative spectrogram count");
    if (channels < 1 && frames > 0) throw std::invalid_argument("TrackAnalyzer: no channels");
    State& s = *state_;
    s.frames = frames;
    s.channels = channels;
    s.fftSize = fftSize;
    s.count = spectrogramCount;
    s.lastStart = std::max<std::int64_t>(0, s.frames - fftSize);
    const int amplitudeCount = AmplitudeCount(frames, sampleRate, samplesPerSec);
    s.invLastFrame = s.frames > 1 ? 1.0f / static_cast<float>(s.frames - 1) : 0.0f;
    s.lastAmplitude = static_cast<float>(amplitudeCount - 1);
    s.amplitudes.assign(static_cast<std::size_t>(amplitudeCount), 0.0f);
    s.rows = std::move(rows);
    for (State::Batch& b : s.batches) {
        b.buffers.assign(kBatchSize, Buffer(static_cast<std::size_t>(fftSize)));
        b.rows.assign(kBatchSize, std::vector<float>(static_cast<std::size_t>(fftSize / 2)));
    }
    s.TransformReadyWindows(); // a sound with no frames has its rows already
}

TrackAnalyzer::Stream::~Stream() {
    // The transforms still running use the buffers; a failure no longer matters here.
    for (State::Batch& b : state_->batches) try {
            b.tasks.Wait();
        } catch (...) {
        }
}

// Keeps only each frame's first channel. A block must hold whole frames, because a remainder is
// dropped: 5 samples in stereo count as 2 frames.
void TrackAnalyzer::Stream::Append(std::span<const std::int16_t> interleaved) {
    State& s = *state_;
    // Samples past the stated length are ignored. A sound with no channels, allowed only with no
    // frames, also returns here, before the division by `stride`.
    if (s.received >= s.frames) return;
    const auto stride = static_cast<std::size_t>(s.channels);
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(interleaved.size() / stride), s.frames - s.received));
    const std::size_t at = s.pending.size();
    s.pending.resize(at + wanted);
    for (std::size_t i = 0; i < wanted; ++i) s.pending[at + i] = interleaved[i * stride];
    s.received += static_cast<std::int64_t>(wanted);
    s.TransformReadyWindows();
    s.DropPassedSamples();
}

std::vector<float> TrackAnalyzer::Stream::Finish() {
    State& s = *state_;
    if (s.received < s.frames) throw std::logic_error("TrackAnalyzer: the sound ended before its stated length");
    s.WaitAll();
    // Divides each sum by the average number of frames per value, 44100 / 32 = 1378 for one second
    // at 32 values. With no frames this is 0 / 0, but then there are no values to scale.
    const float scale = static_cast<float>(s.amplitudes.size()) / static_cast<float>(s.frames);
    std::vector<float>& out = s.amplitudes;
    Engine::ParallelFor(0, out.size(), [&](std::size_t i) { out[i] = out[i] * scale; });
    return std::move(out);
}

void TrackAnalyzer::AnalyzeTrack(const PcmData& sound, int fftSize, FFTWindowing, int spectrogramCount,
                                 int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes) {
    if (sound.channels < 1 && !sound.samples.empty()) throw std::invalid_argument("TrackAnalyzer: no channels");
    outSpectrogram.assign(static_cast<std::size_t>(std::max(spectrogramCount, 0)), {});
    Stream stream(sound.Frames(), sound.sampleRate, sound.channels, fftSize, spectrogramCount, samplesPerSec,
                  [&outSpectrogram](int index, std::span<const float> row) {
                      outSpectrogram[static_cast<std::size_t>(index)].assign(row.begin(), row.end());
                  });
    stream.Append(sound.samples);
    outAmplitudes = stream.Finish();
}

// `end` is left out: 0 to 37 adds bins 0 to 36. A band outside the row gives 0.
float TrackAnalyzer::BandEnergy(std::span<const float> row, int start, int end) {
    const auto from = static_cast<std::size_t>(std::max(start, 0));
    const std::size_t to = std::min(static_cast<std::size_t>(std::max(end, 0)), row.size());
    float sum = 0.0f;
    for (std::size_t j = from; j < to; ++j) sum += row[j];
    return sum;
}

void TrackAnalyzer::GetBeatmap(const Spectrogram& spectrogram, int start, int end, std::vector<float>& outBeatMap) {
    std::vector<float> energy(spectrogram.size());
    Engine::ParallelFor(0, energy.size(), [&](std::size_t i) { energy[i] = BandEnergy(spectrogram[i], start, end); });
    GetBeatmap(energy, outBeatMap);
}

// A row is a beat, valued by its energy, when it exceeds the 16 rows before it, the running
// average, a fixed floor and the 4 rows after it. The comparisons are strict, so of two equal
// peaks up to 4 rows apart the first is never a beat.
void TrackAnalyzer::GetBeatmap(const std::vector<float>& energy, std::vector<float>& outBeatMap) {
    const std::size_t n = energy.size();
    std::vector<float> precedingMax(n);
    std::vector<float> average(n);
    Engine::ParallelFor(0, n, [&](std::size_t i) {
        // The first and last 16 rows keep 0, so for them the look-back rules nothing out.
        if (i >= kMaxLookBack && i + kMaxLookBack < n) {
            float m = 0.0f;
            for (std::size_t j = i - kMaxLookBack; j < i; ++j) m = std::max(m, energy[j]);
            precedingMax[i] = m;
        }
        if (i >= kAverageSpan) {
            // Adds 33 energies, this row's included, and divides by 32: over a flat stretch the
            // average comes out above the energy and no beat is found. The first 32 rows keep 0.
            float sum = energy[i - kAverageSpan];
            for (std::size_t j = i - kAverageSpan + 1; j <= i; ++j) sum += energy[j];
            average[i] = sum / static_cast<float>(kAverageSpan);
        }
    });

    outBeatMap.assign(n, 0.0f);
    // The count below is unsigned and would wrap. The last 4 rows have too few rows after them to
    // compare with and stay 0.
    if (n <= kLookAhead) return;
    Engine::ParallelFor(0, n - kLookAhead, [&](std::size_t i) {
        const float e = energy[i];
        bool beat = e > precedingMax[i] && e > average[i] && e > kBeatFloor;
        for (std::size_t d = 1; d <= kLookAhead; ++d) beat = beat && e > energy[i + d];
        if (beat) outBeatMap[i] = e;
    });
}

// Falls to 0.00006 at both ends and reaches 1 in the middle, where the cosines are -1, 1 and -1.
float TrackAnalyzer::GetWindow_BlackmanHarris(int i, float invN_Minus1) {
    return 0.35875f - 0.48829f * Cosine(i, 2.0f, invN_Minus1) + 0.14128f * Cosine(i, 4.0f, invN_Minus1) -
           0.01168f * Cosine(i, 6.0f, invN_Minus1);
}

float TrackAnalyzer::GetWindow_Blackman(int i, float invN_Minus1) {
    return 0.42659f - 0.49656f * Cosine(i, 2.0f, invN_Minus1) + 0.07685f * Cosine(i, 4.0f, invN_Minus1);
}

float TrackAnalyzer::GetWindow_Hamming(int i, float invN_Minus1) {
    return 0.54f - 0.46f * Cosine(i, 2.0f, invN_Minus1);
}

} // namespace SoundUtils
