#include "MathUtils/FFT.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace MathUtils {
namespace {

// The bit-reversal order and every stage's running twiddles depend only on the size, so they are
// computed once per size with the transform's own recurrences and reused.
struct Plan {
    std::vector<std::uint32_t> reversed; // entry i of the reordered array is entry reversed[i]
    std::vector<float> twiddleRe;        // stage h: entries h - 1 .. 2h - 2, for k = 0 .. h - 1
    std::vector<float> twiddleIm;
};

Plan MakePlan(unsigned p) {
    const std::uint32_t m = std::uint32_t{1} << p;
    Plan plan;
    plan.reversed.resize(m);
    for (std::uint32_t i = 0; i < m; ++i) plan.reversed[i] = i;
    // The classic swap loop with a reversed counter.
    for (std::uint32_t i = 0, j = 0; i + 1 < m; ++i) {
        if (i < j) std::swap(plan.reversed[i], plan.reversed[j]);
        std::uint32_t k = m >> 1;
        while (k <= j) {
            j -= k;
            k >>= 1;
        }
        j += k;
    }
    // The half-angle recurrence cancels badly in single precision (1 - c for small angles loses
    // about two digits at 2048 points), so the step and the running twiddle are kept in double and
    // only the twiddles the butterflies use are rounded to float.
    double c = -1.0;
    double s = 0.0;
    for (std::uint32_t h = 1; h < m; h <<= 1) {
        double wr = 1.0;
        double wi = 0.0;
        for (std::uint32_t k = 0; k < h; ++k) {
            plan.twiddleRe.push_back(static_cast<float>(wr));
            plan.twiddleIm.push_back(static_cast<float>(wi));
            const double z = wr * c - wi * s;
            wi = wr * s + wi * c;
            wr = z;
        }
        s = -std::sqrt((1.0 - c) / 2.0);
        c = std::sqrt((1.0 + c) / 2.0);
    }
    return plan;
}

const Plan& PlanFor(unsigned p) {
    static std::array<std::once_flag, 32> once;
    static std::array<Plan, 32> plans;
    std::call_once(once[p], [p] { plans[p] = MakePlan(p); });
    return plans[p];
}

// On x86-64 the stages are also compiled for AVX2 and picked at load time; the arithmetic is the
// same IEEE single-precision operations either way (no contraction), so the results are too.
#if defined(__x86_64__) && defined(__GNUC__)
#define KORVANE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KORVANE_VECTOR_CLONES
#endif
#define KORVANE_INLINE inline __attribute__((always_inline))

// count butterflies a[k], b[k] with twiddle (wr[k], wi[k]), or with (wr[0], wi[0]) for all k.
template <bool OneTwiddle>
KORVANE_INLINE void Butterflies(float* __restrict ar, float* __restrict ai, float* __restrict br, float* __restrict bi,
                 const float* __restrict wr, const float* __restrict wi, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const float cr = OneTwiddle ? wr[0] : wr[k];
        const float ci = OneTwiddle ? wi[0] : wi[k];
        const float tr = cr * br[k] - ci * bi[k];
        const float ti = cr * bi[k] + ci * br[k];
        br[k] = ar[k] - tr;
        bi[k] = ai[k] - ti;
        ar[k] = ar[k] + tr;
        ai[k] = ai[k] + ti;
    }
}

// Every butterfly of a stage is independent of the others, so any walk through them gives the
// same values. Stage h pairs bit-reversed positions p and p + h with twiddle k = p mod h; in the
// bit-reversed layout these are runs of h neighbours. The same pair sits at natural positions
// n = rev(p) and n + M / (2h) with k = the reversed top bits of n, which are runs of M / (2h).
// Early stages therefore run on the natural layout and late ones on the reordered one, so that
// every inner loop is long and unit-stride.
KORVANE_INLINE void StageBitReversed(float* re, float* im, const float* wr, const float* wi, std::size_t h, std::size_t m) {
    for (std::size_t base = 0; base < m; base += 2 * h)
        Butterflies<false>(re + base, im + base, re + base + h, im + base + h, wr, wi, h);
}

KORVANE_INLINE std::size_t ReverseBits(std::size_t v, std::size_t bits) {
    std::size_t r = 0;
    for (std::size_t i = 0; i < bits; ++i, v >>= 1) r = (r << 1) | (v & 1);
    return r;
}

KORVANE_INLINE void StageNatural(float* re, float* im, const float* wr, const float* wi, std::size_t h, std::size_t m) {
    const std::size_t block = m / h;
    const std::size_t half = block / 2;
    const auto bits = static_cast<std::size_t>(std::countr_zero(h));
    for (std::size_t b = 0; b < h; ++b) {
        const std::size_t k = ReverseBits(b, bits);
        float* ar = re + b * block;
        float* ai = im + b * block;
        Butterflies<true>(ar, ai, ar + half, ai + half, wr + k, wi + k, half);
    }
}

// The whole transform of the first m entries: split into real and imaginary parts, the
// natural-layout stages, the reorder, the bit-reversed-layout stages, and the 1/m scale.
KORVANE_VECTOR_CLONES void Transform(const Plan& plan, std::complex<float>* samples, std::size_t m, float* re, float* im,
                                     float* nre, float* nim) {
    const float* wr = plan.twiddleRe.data();
    const float* wi = plan.twiddleIm.data();
    for (std::size_t i = 0; i < m; ++i) {
        nre[i] = samples[i].real();
        nim[i] = samples[i].imag();
    }
    std::size_t h = 1;
    for (; 2 * h * h < m; h <<= 1) StageNatural(nre, nim, wr + (h - 1), wi + (h - 1), h, m);
    for (std::size_t i = 0; i < m; ++i) {
        re[i] = nre[plan.reversed[i]];
        im[i] = nim[plan.reversed[i]];
    }
    for (; h < m; h <<= 1) StageBitReversed(re, im, wr + (h - 1), wi + (h - 1), h, m);
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t i = 0; i < m; ++i) samples[i] = {re[i] * scale, im[i] * scale};
}

} // namespace

void FFT::CalculateFFT(std::span<std::complex<float>> samples) {
    const std::size_t length = samples.size();
    if (length == 0) return;
    const auto p = static_cast<unsigned>(std::log(static_cast<double>(length)) / std::log(2.0));
    if (p >= 32) throw std::length_error("FFT: more than 2^32 samples");
    const std::size_t m = std::size_t{1} << p;
    const Plan& plan = PlanFor(p);

    thread_local std::vector<float> scratch;
    if (scratch.size() < 4 * m) scratch.resize(4 * m);
    float* base = scratch.data();
    Transform(plan, samples.data(), m, base, base + m, base + 2 * m, base + 3 * m);
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t i = m; i < length; ++i) samples[i] = {samples[i].real() * scale, samples[i].imag() * scale};
}

} // namespace MathUtils
