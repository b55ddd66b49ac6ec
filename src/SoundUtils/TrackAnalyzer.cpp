#include "SoundUtils/TrackAnalyzer.h"

#include "Engine/Tasks/Tasks.h"
#include "MathUtils/FFT.h"
#include "SoundUtils/LockedSound.h"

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

struct Geometry {
    std::int64_t frames = 0;
    std::int64_t lastStart = 0;  // the largest window start
    int amplitudeCount = 0;
    float invLastFrame = 0.0f;   // 1 / (N - 1); 0 for a one-frame sound
    float lastAmplitude = 0.0f;  // A - 1
};

Geometry MakeGeometry(const PcmData& sound, int fftSize, int samplesPerSec) {
    Geometry g;
    g.frames = sound.Frames();
    g.lastStart = std::max<std::int64_t>(0, g.frames - fftSize);
    const float lengthSec = static_cast<float>(sound.LengthMs()) / 1000.0f;
    const float amplitudes = static_cast<float>(samplesPerSec) * lengthSec;
    if (amplitudes > static_cast<float>(kMaxAmplitudes)) throw std::invalid_argument("TrackAnalyzer: too many amplitude values");
    g.amplitudeCount = amplitudes > 0.0f ? static_cast<int>(amplitudes) : 0;
    g.invLastFrame = g.frames > 1 ? 1.0f / static_cast<float>(g.frames - 1) : 0.0f;
    g.lastAmplitude = static_cast<float>(g.amplitudeCount - 1);
    return g;
}

// Start frame of window i of `count`, spread evenly from 0 to N - fftSize.
std::int64_t WindowStart(const Geometry& g, int i, int count) {
    if (count < 2 || g.frames < 2) return 0;
    const double pos = static_cast<double>(g.frames - 1) * (static_cast<double>(i) / static_cast<double>(count - 1));
    return std::clamp<std::int64_t>(static_cast<std::uint32_t>(pos), 0, g.lastStart);
}

// Fills the buffer with the rectified first channel from frame w on and adds each sample to its
// amplitude. Frames past the end (a sound shorter than a window) read as silence and add nothing.
void ReadWindow(const PcmData& sound, const Geometry& g, std::int64_t w, Buffer& buffer, std::vector<float>& amplitudes) {
    const auto stride = static_cast<std::size_t>(sound.channels);
    const auto size = static_cast<std::int64_t>(buffer.size());
    const std::int64_t available = std::clamp<std::int64_t>(g.frames - w, 0, size);
    const std::int16_t* first = sound.samples.data() + static_cast<std::size_t>(w) * stride;
    const int lastIndex = g.amplitudeCount - 1;
    // The running amplitude stays in a register while consecutive samples fall into the same
    // value: the same additions in the same order, without a store and reload per sample.
    int current = -1;
    float sum = 0.0f;
    for (std::int64_t j = 0; j < available; ++j) {
        const float x = std::fabs(static_cast<float>(first[static_cast<std::size_t>(j) * stride]) * kSampleScale);
        buffer[static_cast<std::size_t>(j)] = {x, 0.0f};
        if (lastIndex < 0) continue;
        const int k = std::min(static_cast<int>(static_cast<float>(w + j) * g.invLastFrame * g.lastAmplitude), lastIndex);
        if (k != current) {
            if (current >= 0) amplitudes[static_cast<std::size_t>(current)] = sum;
            current = k;
            sum = amplitudes[static_cast<std::size_t>(k)];
        }
        sum += x;
    }
    if (current >= 0) amplitudes[static_cast<std::size_t>(current)] = sum;
    std::fill(buffer.begin() + available, buffer.end(), std::complex<float>{});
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

void TransformInto(Buffer& buffer, std::vector<float>& row) {
    MathUtils::FFT::CalculateFFT(buffer);
    Magnitudes(buffer, row);
}

float Cosine(int i, float m, float invN_Minus1) {
    return std::cos(static_cast<float>(i) * kPi * m * invN_Minus1);
}

} // namespace

void TrackAnalyzer::AnalyzeTrack(const PcmData& sound, int fftSize, FFTWindowing, int spectrogramCount,
                                 int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes) {
    if (fftSize < 2 || (fftSize & (fftSize - 1)) != 0)
        throw std::invalid_argument("TrackAnalyzer: the FFT size must be a power of two");
    if (spectrogramCount < 0) throw std::invalid_argument("TrackAnalyzer: negative spectrogram count");
    if (sound.channels < 1 && !sound.samples.empty()) throw std::invalid_argument("TrackAnalyzer: no channels");

    const Geometry g = MakeGeometry(sound, fftSize, samplesPerSec);
    outSpectrogram.assign(static_cast<std::size_t>(spectrogramCount), std::vector<float>(static_cast<std::size_t>(fftSize / 2)));
    outAmplitudes.assign(static_cast<std::size_t>(g.amplitudeCount), 0.0f);

    std::vector<Buffer> buffers(kBatchSize, Buffer(static_cast<std::size_t>(fftSize)));
    Engine::TaskGroup tasks;
    int slot = 0;
    for (int i = 0; i < spectrogramCount; ++i) {
        Buffer& buffer = buffers[static_cast<std::size_t>(slot)];
        ReadWindow(sound, g, WindowStart(g, i, spectrogramCount), buffer, outAmplitudes);
        std::vector<float>& row = outSpectrogram[static_cast<std::size_t>(i)];
        tasks.Run([&buffer, &row] { TransformInto(buffer, row); });
        if (++slot == kBatchSize) {
            tasks.Wait();
            slot = 0;
        }
    }
    tasks.Wait();

    const float scale = static_cast<float>(g.amplitudeCount) / static_cast<float>(g.frames);
    Engine::ParallelFor(0, outAmplitudes.size(), [&](std::size_t i) { outAmplitudes[i] = outAmplitudes[i] * scale; });
}

void TrackAnalyzer::AnalyzeTrack(Engine::Audio::Sound sound, int fftSize, FFTWindowing windowing, int spectrogramCount,
                                 int samplesPerSec, Spectrogram& outSpectrogram, std::vector<float>& outAmplitudes) {
    const LockedSound locked(sound);
    AnalyzeTrack(locked.pcm(), fftSize, windowing, spectrogramCount, samplesPerSec, outSpectrogram, outAmplitudes);
}

void TrackAnalyzer::GetBeatmap(const Spectrogram& spectrogram, int start, int end, std::vector<float>& outBeatMap) {
    const std::size_t n = spectrogram.size();
    std::vector<float> energy(n);
    Engine::ParallelFor(0, n, [&](std::size_t i) {
        const std::vector<float>& row = spectrogram[i];
        const auto from = static_cast<std::size_t>(std::max(start, 0));
        const std::size_t to = std::min(static_cast<std::size_t>(std::max(end, 0)), row.size());
        float sum = 0.0f;
        for (std::size_t j = from; j < to; ++j) sum += row[j];
        energy[i] = sum;
    });

    std::vector<float> precedingMax(n);
    std::vector<float> average(n);
    Engine::ParallelFor(0, n, [&](std::size_t i) {
        if (i >= kMaxLookBack && i + kMaxLookBack < n) {
            float m = 0.0f;
            for (std::size_t j = i - kMaxLookBack; j < i; ++j) m = std::max(m, energy[j]);
            precedingMax[i] = m;
        }
        if (i >= kAverageSpan) {
            float sum = energy[i - kAverageSpan];
            for (std::size_t j = i - kAverageSpan + 1; j <= i; ++j) sum += energy[j];
            average[i] = sum / static_cast<float>(kAverageSpan);
        }
    });

    outBeatMap.assign(n, 0.0f);
    if (n <= kLookAhead) return;
    Engine::ParallelFor(0, n - kLookAhead, [&](std::size_t i) {
        const float e = energy[i];
        bool beat = e > precedingMax[i] && e > average[i] && e > kBeatFloor;
        for (std::size_t d = 1; d <= kLookAhead; ++d) beat = beat && e > energy[i + d];
        if (beat) outBeatMap[i] = e;
    });
}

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
