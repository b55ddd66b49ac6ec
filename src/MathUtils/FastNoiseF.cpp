/*
 * Sums several octaves of two-dimensional gradient noise. GetPerlinFractal scales the point by the
 * frequency, calls SinglePerlin for each octave with a different seed, and multiplies the sum by
 * m_fractalBounding. That factor depends on the octave count and gain, so a change to either must
 * be followed by CalculateFractalBounding. SinglePerlin hashes the four corners of the point's
 * cell to gradients and blends their dot products.
 */
#include "MathUtils/FastNoiseF.h"

#include "MathUtils/SaturatingCast.h"

#include <array>
#include <cstdint>

namespace MathUtils {

namespace {

constexpr std::int32_t X_PRIME = 1619;
constexpr std::int32_t Y_PRIME = 31337;
constexpr std::int32_t HASH_MULTIPLIER = 60493;

struct Float2 {
    float x;
    float y;
};

// Indexed by the low three bits of the hash, so both the size of eight and the order of entries
// shape the noise.
constexpr std::array<Float2, 8> GRAD_2D{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

// 32-bit wrap-around arithmetic, as the generator's integer hash expects.
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // Goes through unsigned because signed overflow is undefined, while unsigned wraps modulo
    // 2^32.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Truncation minus one for negatives (also for negative whole numbers), as the generator floors.
int FastFloor(float f) {
    // -0.5 gives -1, and -2.0 gives -3; the offset within the cell is then 1 instead of 0, which
    // still blends fully to the corner at -2.
    return f >= 0 ? SaturatingTrunc<int>(f) : SaturatingTrunc<int>(f) - 1;
}

float Lerp(float a, float b, float t) { return a + t * (b - a); }

float InterpHermiteFunc(float t) { return t * t * (3 - 2 * t); }

// Its first and second derivatives are zero at 0 and 1, so neighbouring cells join without a
// visible crease.
float InterpQuinticFunc(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float GradCoord2D(std::int32_t seed, std::int32_t x, std::int32_t y, float xd, float yd) {
    std::int32_t hash = seed;
    hash ^= WrapMul(X_PRIME, x);
    hash ^= WrapMul(Y_PRIME, y);
    hash = WrapMul(WrapMul(WrapMul(hash, hash), hash), HASH_MULTIPLIER);
    // Folds higher bits into the low three, which alone pick the gradient; the mask below keeps
    // the index in 0..7 even for a negative hash.
    hash = (hash >> 13) ^ hash;
    const Float2& g = GRAD_2D[static_cast<std::size_t>(hash & 7)];
    return xd * g.x + yd * g.y;
}

} // namespace

// The bounding factor starts at 0 and would zero all output if it were not computed here.
FastNoiseF::FastNoiseF(int seed) : m_seed(seed) { CalculateFractalBounding(); }

void FastNoiseF::SetFractalOctaves(int octaves) {
    m_octaves = octaves;
    CalculateFractalBounding();
}

// Inverse of the summed octave amplitudes: three octaves at gain 0.5 give 1 / (1 + 0.5 + 0.25),
// about 0.571. One octave or fewer gives 1.
void FastNoiseF::CalculateFractalBounding() {
    float amp = m_gain;
    float ampFractal = 1;
    for (int i = 1; i < m_octaves; i++) {
        ampFractal += amp;
        amp *= m_gain;
    }
    m_fractalBounding = 1 / ampFractal;
}

float FastNoiseF::GetPerlinFractal(float x, float y) const {
    x *= m_frequency;
    y *= m_frequency;
    std::int32_t seed = m_seed;
    float sum = SinglePerlin(seed, x, y);
    float amp = 1;
    for (int i = 1; i < m_octaves; ++i) {
        x *= m_lacunarity;
        y *= m_lacunarity;
        amp *= m_gain;
        // A new seed per octave keeps the octaves from repeating the same gradients at the same
        // lattice points.
        seed = WrapAdd(seed, 1);
        sum += SinglePerlin(seed, x, y) * amp;
    }
    return sum * m_fractalBounding;
}

float FastNoiseF::SinglePerlin(int seed, float x, float y) const {
    const int x0 = FastFloor(x);
    const int y0 = FastFloor(y);
    const int x1 = x0 + 1;
    const int y1 = y0 + 1;

    const float xd0 = x - static_cast<float>(x0);
    const float yd0 = y - static_cast<float>(y0);
    // Offset from the far corner: 0.3 past the near one is -0.7 from the far one.
    const float xd1 = xd0 - 1;
    const float yd1 = yd0 - 1;

    float xs;
    float ys;
    switch (m_interp) {
    case Interp::Linear:
        xs = xd0;
        ys = yd0;
        break;
    case Interp::Hermite:
        xs = InterpHermiteFunc(xd0);
        ys = InterpHermiteFunc(yd0);
        break;
    case Interp::Quintic:
    default:
        xs = InterpQuinticFunc(xd0);
        ys = InterpQuinticFunc(yd0);
        break;
    }

    const float xf0 = Lerp(GradCoord2D(seed, x0, y0, xd0, yd0), GradCoord2D(seed, x1, y0, xd1, yd0), xs);
    const float xf1 = Lerp(GradCoord2D(seed, x0, y1, xd0, yd1), GradCoord2D(seed, x1, y1, xd1, yd1), xs);
    return Lerp(xf0, xf1, ys);
}

} // namespace MathUtils
