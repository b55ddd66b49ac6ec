/*
 * Creates the fractal noise in Awake and turns it into spike heights in GetHei.
 */
#include "LevelModules/TetraChunkDefaultGenerator.h"

namespace Korvane::LevelModules {

void TetraChunkDefaultGenerator::Awake() {
    noiseGen.emplace(seed_);
    noiseGen->SetFrequency(frequency);
    noiseGen->SetFractalOctaves(kOctaves);
}

float TetraChunkDefaultGenerator::GetHei(float x, float z, float xx, float zz) const {
    if (!noiseGen) return minHeight; // never woken: no noise to follow
    const float h = amplitude * (noiseGen->GetPerlinFractal(x, z) + noiseGen->GetPerlinFractal(xx, zz) + 1.0f);
    // With minHeight 0, a noise height of -5 comes out as -0.5.
    return h < minHeight ? minHeight + kLowSlope * h : h;
}

} // namespace Korvane::LevelModules
