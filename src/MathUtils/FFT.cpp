#include "MathUtils/FFT.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MathUtils {
namespace {

// The bit-reversal order and every stage's running twiddles depend only on the size, so they are
// computed once per size with the transform's own recurrences and reused.
struct Plan {
    std::vector<std::uint32_t> reversed; // entry i of the reordered array is entry reversed[i]
    std::vector<float> twiddleRe;        // stage h: entries h - 1 .. 2h - 2, for k = 0 .. h - 1
    std::vector<float> twiddleIm;
    // For sizes from 16: the first entry of the partner of each 4x4 block of the reorder (below).
    std::vector<std::uint32_t> blockPartner;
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
    if (m >= 16)
        for (std::uint32_t at = 0; at < m / 4; at += 4) plan.blockPartner.push_back(plan.reversed[at]);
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
KORVANE_INLINE void TwoStageValues(float& ar, float& ai, float& br, float& bi, float& cr, float& ci, float& dr,
                                   float& di, float w1r, float w1i, float war, float wai, float wbr, float wbi) {
    Butterfly(ar, ai, br, bi, w1r, w1i);
    Butterfly(cr, ci, dr, di, w1r, w1i);
    Butterfly(ar, ai, cr, ci, war, wai);
    Butterfly(br, bi, dr, di, wbr, wbi);
}

template <bool OneTwiddle>
KORVANE_INLINE void TwoStages(float* __restrict r0, float* __restrict i0, float* __restrict r1, float* __restrict i1,
                              float* __restrict r2, float* __restrict i2, float* __restrict r3, float* __restrict i3,
                              const float* __restrict w1r, const float* __restrict w1i, const float* __restrict war,
                              const float* __restrict wai, const float* __restrict wbr, const float* __restrict wbi,
                              std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t w = OneTwiddle ? 0 : k;
        float ar = r0[k], ai = i0[k], br = r1[k], bi = i1[k], cr = r2[k], ci = i2[k], dr = r3[k], di = i3[k];
        TwoStageValues(ar, ai, br, bi, cr, ci, dr, di, w1r[w], w1i[w], war[w], wai[w], wbr[w], wbi[w]);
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

// The bit-reversal reorder of one array, in place. Index i = (top two bits, middle bits, low two
// bits) trades places with (reversed low bits, reversed middle bits, reversed top bits), so for one
// middle value the four runs of four at the top-bit rows are a 4x4 block that lands transposed in
// its partner block: four loads, a register transpose and four stores instead of sixteen
// scattered moves.
using Float4 = float __attribute__((vector_size(16)));

KORVANE_INLINE Float4 Load4(const float* p) {
    Float4 v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

KORVANE_INLINE void Store4(float* p, Float4 v) { __builtin_memcpy(p, &v, sizeof v); }

// A block's rows in bit-reversed order of the top bits, so that each column comes out in place.
struct Block4 {
    Float4 a, b, c, d;
};

KORVANE_INLINE Block4 LoadBlock(const float* p, std::size_t row) {
    return {Load4(p), Load4(p + 2 * row), Load4(p + row), Load4(p + 3 * row)};
}

KORVANE_INLINE void StoreTransposed(float* p, std::size_t row, const Block4& x) {
    const Float4 ab0 = __builtin_shufflevector(x.a, x.b, 0, 4, 1, 5), ab1 = __builtin_shufflevector(x.a, x.b, 2, 6, 3, 7);
    const Float4 cd0 = __builtin_shufflevector(x.c, x.d, 0, 4, 1, 5), cd1 = __builtin_shufflevector(x.c, x.d, 2, 6, 3, 7);
    Store4(p, __builtin_shufflevector(ab0, cd0, 0, 1, 4, 5));
    Store4(p + 2 * row, __builtin_shufflevector(ab0, cd0, 2, 3, 6, 7));
    Store4(p + row, __builtin_shufflevector(ab1, cd1, 0, 1, 4, 5));
    Store4(p + 3 * row, __builtin_shufflevector(ab1, cd1, 2, 3, 6, 7));
}

KORVANE_INLINE void Reorder(float* v, const Plan& plan, std::size_t m) {
    if (m < 16) {
        for (std::size_t i = 0; i < m; ++i)
            if (i < plan.reversed[i]) std::swap(v[i], v[plan.reversed[i]]);
        return;
    }
    const std::size_t row = m / 4;
    for (std::size_t block = 0; block < plan.blockPartner.size(); ++block) {
        const std::size_t at = 4 * block, to = plan.blockPartner[block];
        if (to < at) continue;
        const Block4 x = LoadBlock(v + at, row);
        if (to == at) {
            StoreTransposed(v + at, row, x);
            continue;
        }
        const Block4 y = LoadBlock(v + to, row);
        StoreTransposed(v + to, row, x);
        StoreTransposed(v + at, row, y);
    }
}

// The first two stages (one block in the natural layout) read straight from the interleaved input.
KORVANE_INLINE void FirstStagePair(const float* __restrict x0, const float* __restrict x1, const float* __restrict x2,
                                   const float* __restrict x3, float* __restrict r0, float* __restrict i0,
                                   float* __restrict r1, float* __restrict i1, float* __restrict r2, float* __restrict i2,
                                   float* __restrict r3, float* __restrict i3, float w1r, float w1i, float war, float wai,
                                   float wbr, float wbi, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        float ar = x0[2 * k], ai = x0[2 * k + 1], br = x1[2 * k], bi = x1[2 * k + 1];
        float cr = x2[2 * k], ci = x2[2 * k + 1], dr = x3[2 * k], di = x3[2 * k + 1];
        TwoStageValues(ar, ai, br, bi, cr, ci, dr, di, w1r, w1i, war, wai, wbr, wbi);
        r0[k] = ar, i0[k] = ai, r1[k] = br, i1[k] = bi, r2[k] = cr, i2[k] = ci, r3[k] = dr, i3[k] = di;
    }
}

// The same two stages when every imaginary part is +0 and every real part below 2^127 in magnitude
// (no sum of two overflows), as for the level's rectified samples. Their twiddles are (1, 0),
// (1, 0) and (+0, -1), so every product is known: by IEEE rules each full butterfly above gives
// exactly these values, signs of zero included. Only the sums that can differ from their operands
// are left.
KORVANE_INLINE void FirstStagePairOfReals(const float* __restrict x0, const float* __restrict x1,
                                          const float* __restrict x2, const float* __restrict x3, float* __restrict r0,
                                          float* __restrict i0, float* __restrict r1, float* __restrict i1,
                                          float* __restrict r2, float* __restrict i2, float* __restrict r3,
                                          float* __restrict i3, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const float a = x0[2 * k], b = x1[2 * k], c = x2[2 * k], d = x3[2 * k];
        const float ab = a + b, ba = a - b, cd = c + d, dc = c - d;
        const float ti = 0.0f + -dc; // (+0) dc's product's imaginary part, plus (-1) dc
        r0[k] = ab + cd, i0[k] = 0.0f;
        r2[k] = ab - cd, i2[k] = 0.0f;
        r1[k] = ba + 0.0f, i1[k] = 0.0f + ti;
        r3[k] = ba - 0.0f, i3[k] = 0.0f - ti;
    }
}

// Whether every imaginary part is +0 and every real part below 2^127 in magnitude.
KORVANE_INLINE bool RealAndModest(const float* __restrict io, std::size_t m) {
    std::uint32_t imaginary = 0, exponent = 0;
    for (std::size_t i = 0; i < m; ++i) {
        imaginary |= std::bit_cast<std::uint32_t>(io[2 * i + 1]);
        exponent = std::max(exponent, std::bit_cast<std::uint32_t>(io[2 * i]) & 0x7f800000u);
    }
    return imaginary == 0 && exponent < (254u << 23);
}

// The last stage (one block in the bit-reversed layout) writes the interleaved output, scaled.
KORVANE_INLINE void LastStage(const float* __restrict ar, const float* __restrict ai, const float* __restrict br,
                              const float* __restrict bi, const float* __restrict wr, const float* __restrict wi,
                              float scale, float* __restrict outA, float* __restrict outB, std::size_t h) {
    for (std::size_t k = 0; k < h; ++k) {
        float xr = ar[k], xi = ai[k], yr = br[k], yi = bi[k];
        Butterfly(xr, xi, yr, yi, wr[k], wi[k]);
        outA[2 * k] = xr * scale, outA[2 * k + 1] = xi * scale;
        outB[2 * k] = yr * scale, outB[2 * k + 1] = yi * scale;
    }
}

// The whole transform of the first m entries: the natural-layout stages (the first two read the
// interleaved input), the reorder, the bit-reversed-layout stages (the last writes the output),
// and the 1/m scale on the way out. Real and imaginary parts live in two scratch arrays.
KORVANE_VECTOR_CLONES void Transform(const Plan& plan, std::complex<float>* samples, std::size_t m, float* re,
                                     float* im) {
    const float* wr = plan.twiddleRe.data();
    const float* wi = plan.twiddleIm.data();
    float* io = reinterpret_cast<float*>(samples);
    const float scale = 1.0f / static_cast<float>(m);
    if (m == 1) {
        io[0] *= scale, io[1] *= scale;
        return;
    }
    std::size_t h = 1;
    if (4 * h * h < m) {
        const std::size_t q = m / 4;
        // Quarters (0, 2) and (1, 3) meet first, as in every natural-layout pair of stages.
        if (RealAndModest(io, m))
            FirstStagePairOfReals(io, io + 4 * q, io + 2 * q, io + 6 * q, re, im, re + 2 * q, im + 2 * q, re + q,
                                  im + q, re + 3 * q, im + 3 * q, q);
        else
            FirstStagePair(io, io + 4 * q, io + 2 * q, io + 6 * q, re, im, re + 2 * q, im + 2 * q, re + q, im + q,
                           re + 3 * q, im + 3 * q, wr[0], wi[0], wr[1], wi[1], wr[2], wi[2], q);
        h = 4;
    } else {
        for (std::size_t i = 0; i < m; ++i) re[i] = io[2 * i], im[i] = io[2 * i + 1];
    }
    for (; 4 * h * h < m; h <<= 2) NaturalStagePair(re, im, wr, wi, h, m);
    if (2 * h * h < m) {
        NaturalStage(re, im, wr, wi, h, m);
        h <<= 1;
    }
    Reorder(re, plan, m);
    Reorder(im, plan, m);
    for (; 4 * h < m; h <<= 2) ReversedStagePair(re, im, wr, wi, h, m);
    if (2 * h < m) {
        ReversedStage(re, im, wr, wi, h, m);
        h <<= 1;
    }
    LastStage(re, im, re + h, im + h, wr + (h - 1), wi + (h - 1), scale, io, io + 2 * h, h);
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
    if (scratch.size() < 2 * m) scratch.resize(2 * m);
    Transform(plan, samples.data(), m, scratch.data(), scratch.data() + m);
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t i = m; i < length; ++i) samples[i] = {samples[i].real() * scale, samples[i].imag() * scale};
}

} // namespace MathUtils
