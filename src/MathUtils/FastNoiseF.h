#pragma once

namespace MathUtils {

// Single-precision coherent noise, following the published FastNoise generator bit for bit on the
// one path the game uses: two-dimensional Perlin noise summed over octaves (FBM, gain 0.5,
// lacunarity 2). The generator's other noise kinds and fractal combinations are never selected.
class FastNoiseF {
public:
    enum class Interp { Linear = 0, Hermite = 1, Quintic = 2 };

    explicit FastNoiseF(int seed);

    void SetFrequency(float frequency) { m_frequency = frequency; }
    void SetInterp(Interp interp) { m_interp = interp; }
    void SetFractalOctaves(int octaves);

    float GetFractalBounding() const { return m_fractalBounding; }

    float GetPerlinFractal(float x, float y) const;

private:
    float SinglePerlin(int seed, float x, float y) const;
    void CalculateFractalBounding();

    int m_seed;
    float m_frequency = 0.01f;
    Interp m_interp = Interp::Quintic;
    int m_octaves = 3;
    float m_lacunarity = 2.0f;
    float m_gain = 0.5f;
    float m_fractalBounding = 0.0f;
};

} // namespace MathUtils
