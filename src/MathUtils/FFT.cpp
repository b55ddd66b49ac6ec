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

// On x86-64 the passes are also compiled for AVX2 and AVX-512 and picked at load time; the
// arithmetic is the same IEEE single-precision operations either way (no contraction), so the
// results are too. Elsewhere the compiler vectorises the same loops for the target's own unit.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANE_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#elif defined(__x86_64__) && defined(__GNUC__)
#define KORVANE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KORVANE_VECTOR_CLONES
#endif
#define KORVANE_INLINE inline __attribute__((always_inline))

// One butterfly of the classic loop: t = w b; b = a - t; a = a + t.
KORVANE_INLINE void Butterfly(float& ar, float& ai, float& br, float& bi, float wr, float wi) {
    const float tr = wr * br - wi * bi;
    const float ti = wr * bi + wi * br;
    br = ar - tr;
    bi = ai - ti;
    ar = ar + tr;
    ai = ai + ti;
}

// One stage over two runs of `count` entries: a[k] with b[k] and twiddle k, or twiddle 0 for all k.
template <bool OneTwiddle>
KORVANE_INLINE void OneStage(float* __restrict ar, float* __restrict ai, float* __restrict br, float* __restrict bi,
                             const float* __restrict wr, const float* __restrict wi, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t w = OneTwiddle ? 0 : k;
        Butterfly(ar[k], ai[k], br[k], bi[k], wr[w], wi[w]);
    }
}

// Two consecutive stages over four runs of `count` entries that only meet each other: the first
// stage pairs runs (0, 1) and (2, 3) with twiddle 1, the second (0, 2) with twiddle a and (1, 3)
// with twiddle b; entry k of a twiddle run, or entry 0 for all k. Each butterfly is the one the
// stage-by-stage loop computes, so the values are identical; they only stay in registers between
// the two stages, which halves the passes over the arrays.
template <bool OneTwiddle>
KORVANE_INLINE void TwoStages(float* __restrict r0, float* __restrict i0, float* __restrict r1, float* __restrict i1,
                              float* __restrict r2, float* __restrict i2, float* __restrict r3, float* __restrict i3,
                              const float* __restrict w1r, const float* __restrict w1i, const float* __restrict war,
                              const float* __restrict wai, const float* __restrict wbr, const float* __restrict wbi,
                              std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t w = OneTwiddle ? 0 : k;
        float ar = r0[k], ai = i0[k], br = r1[k], bi = i1[k], cr = r2[k], ci = i2[k], dr = r3[k], di = i3[k];
        Butterfly(ar, ai, br, bi, w1r[w], w1i[w]);
        Butterfly(cr, ci, dr, di, w1r[w], w1i[w]);
        Butterfly(ar, ai, cr, ci, war[w], wai[w]);
        Butterfly(br, bi, dr, di, wbr[w], wbi[w]);
        r0[k] = ar, i0[k] = ai, r1[k] = br, i1[k] = bi, r2[k] = cr, i2[k] = ci, r3[k] = dr, i3[k] = di;
    }
}

// Every butterfly of a stage is independent of the others, so any walk through them gives the
// same values. Stage h pairs bit-reversed positions p and p + h with twiddle k = p mod h; in the
// bit-reversed layout these are runs of h neighbours. The same pair sits at natural positions
// n = rev(p) and n + M / (2h) with k = the reversed top bits of n, which are runs of M / (2h).
// Early stages therefore run on the natural layout and late ones on the reordered one, so that
// every inner loop is long and unit-stride.
KORVANE_INLINE std::size_t ReverseBits(std::size_t v, std::size_t bits) {
    std::size_t r = 0;
    for (std::size_t i = 0; i < bits; ++i, v >>= 1) r = (r << 1) | (v & 1);
    return r;
}

// Natural layout, stage h: block b of M / h entries pairs its halves with twiddle rev(b).
KORVANE_INLINE void NaturalStage(float* re, float* im, const float* wr, const float* wi, std::size_t h, std::size_t m) {
    const std::size_t block = m / h, half = block / 2;
    const auto bits = static_cast<std::size_t>(std::countr_zero(h));
    for (std::size_t b = 0; b < h; ++b) {
        const std::size_t k = ReverseBits(b, bits);
        float* ar = re + b * block;
        float* ai = im + b * block;
        OneStage<true>(ar, ai, ar + half, ai + half, wr + (h - 1 + k), wi + (h - 1 + k), half);
    }
}

// Natural layout, stages h and 2h: block b's quarters; stage h pairs the quarters (0, 2) and
// (1, 3) with twiddle rev(b), stage 2h pairs (0, 1) with the same index and (2, 3) with it + h.
KORVANE_INLINE void NaturalStagePair(float* re, float* im, const float* wr, const float* wi, std::size_t h,
                                     std::size_t m) {
    const std::size_t block = m / h, quarter = block / 4;
    const auto bits = static_cast<std::size_t>(std::countr_zero(h));
    for (std::size_t b = 0; b < h; ++b) {
        const std::size_t k = ReverseBits(b, bits);
        float* r = re + b * block;
        float* i = im + b * block;
        const float* w1r = wr + (h - 1 + k);
        const float* w1i = wi + (h - 1 + k);
        const float* w2r = wr + (2 * h - 1 + k);
        const float* w2i = wi + (2 * h - 1 + k);
        TwoStages<true>(r, i, r + 2 * quarter, i + 2 * quarter, r + quarter, i + quarter, r + 3 * quarter,
                        i + 3 * quarter, w1r, w1i, w2r, w2i, w2r + h, w2i + h, quarter);
    }
}

// Bit-reversed layout, stage h: blocks of 2h pair their halves with twiddle k for neighbour k.
KORVANE_INLINE void ReversedStage(float* re, float* im, const float* wr, const float* wi, std::size_t h, std::size_t m) {
    for (std::size_t base = 0; base < m; base += 2 * h)
        OneStage<false>(re + base, im + base, re + base + h, im + base + h, wr + (h - 1), wi + (h - 1), h);
}

// Bit-reversed layout, stages h and 2h: blocks of 4h; stage h pairs the quarters (0, 1) and
// (2, 3) with twiddle k, stage 2h pairs (0, 2) with k and (1, 3) with k + h.
KORVANE_INLINE void ReversedStagePair(float* re, float* im, const float* wr, const float* wi, std::size_t h,
                                      std::size_t m) {
    const float* w1r = wr + (h - 1);
    const float* w1i = wi + (h - 1);
    const float* w2r = wr + (2 * h - 1);
    const float* w2i = wi + (2 * h - 1);
    for (std::size_t base = 0; base < m; base += 4 * h) {
        float* r = re + base;
        float* i = im + base;
        TwoStages<false>(r, i, r + h, i + h, r + 2 * h, i + 2 * h, r + 3 * h, i + 3 * h, w1r, w1i, w2r, w2i, w2r + h,
                         w2i + h, h);
    }
}

// The bit-reversal reorder of one array. Index i = (top two bits, middle bits, low two bits)
// moves to (reversed low bits, reversed middle bits, reversed top bits), so for one middle value
// the four runs of four at the top-bit rows are a 4x4 block that lands transposed: four loads, a
// register transpose and four stores instead of sixteen scattered moves.
using Float4 = float __attribute__((vector_size(16)));

KORVANE_INLINE Float4 Load4(const float* p) {
    Float4 v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

KORVANE_INLINE void Store4(float* p, Float4 v) { __builtin_memcpy(p, &v, sizeof v); }

KORVANE_INLINE void Reorder(const float* __restrict in, float* __restrict out, const std::uint32_t* __restrict from,
                            std::size_t m) {
    if (m < 16) {
        for (std::size_t i = 0; i < m; ++i) out[i] = in[from[i]];
        return;
    }
    const std::size_t row = m / 4;
    for (std::size_t mid = 0; mid < row; mid += 4) {
        const std::size_t to = from[mid]; // the middle bits reversed, in place
        // Rows in bit-reversed order of the top bits, so that each column comes out in place.
        const Float4 a = Load4(in + mid), b = Load4(in + 2 * row + mid), c = Load4(in + row + mid),
                     d = Load4(in + 3 * row + mid);
        const Float4 ab0 = __builtin_shufflevector(a, b, 0, 4, 1, 5), ab1 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
        const Float4 cd0 = __builtin_shufflevector(c, d, 0, 4, 1, 5), cd1 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
        Store4(out + to, __builtin_shufflevector(ab0, cd0, 0, 1, 4, 5));
        Store4(out + to + 2 * row, __builtin_shufflevector(ab0, cd0, 2, 3, 6, 7));
        Store4(out + to + row, __builtin_shufflevector(ab1, cd1, 0, 1, 4, 5));
        Store4(out + to + 3 * row, __builtin_shufflevector(ab1, cd1, 2, 3, 6, 7));
    }
}

// The whole transform of the first m entries: split into real and imaginary parts, the
// natural-layout stages, the reorder, the bit-reversed-layout stages, and the 1/m scale.
KORVANE_VECTOR_CLONES void Transform(const Plan& plan, std::complex<float>* samples, std::size_t m, float* re, float* im,
                                     float* nre, float* nim) {
    const float* wr = plan.twiddleRe.data();
    const float* wi = plan.twiddleIm.data();
    const float* in = reinterpret_cast<const float*>(samples);
    for (std::size_t i = 0; i < m; ++i) {
        nre[i] = in[2 * i];
        nim[i] = in[2 * i + 1];
    }
    std::size_t h = 1;
    for (; 4 * h * h < m; h <<= 2) NaturalStagePair(nre, nim, wr, wi, h, m);
    if (2 * h * h < m) {
        NaturalStage(nre, nim, wr, wi, h, m);
        h <<= 1;
    }
    Reorder(nre, re, plan.reversed.data(), m);
    Reorder(nim, im, plan.reversed.data(), m);
    for (; 2 * h < m; h <<= 2) ReversedStagePair(re, im, wr, wi, h, m);
    if (h < m) ReversedStage(re, im, wr, wi, h, m);
    const float scale = 1.0f / static_cast<float>(m);
    float* out = reinterpret_cast<float*>(samples);
    for (std::size_t i = 0; i < m; ++i) {
        out[2 * i] = re[i] * scale;
        out[2 * i + 1] = im[i] * scale;
    }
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
