#pragma once
#include "Engine/Core/Component.h"
#include "LevelModules/ITetraChunkGenerator.h"
#include "MathUtils/FastNoiseF.h"

#include <optional>

namespace Korvane::LevelModules {

// Noise heights: a spike's top follows the noise at its own corner plus the noise at its
// centroid (shared by its three corners), lifted by one; low ground is flattened towards minHeight.
class TetraChunkDefaultGenerator : public Engine::Component, public ITetraChunkGenerator {
public:
    static constexpr int kOctaves = 2;
    static constexpr float kLowSlope = 0.1f;

    // Set by the template or scene that builds it.
    float frequency = 0.01f;
    float amplitude = 1.0f;
    float minHeight = 0.0f;

    TetraGrid* TetraGrid_module() const override { return tetraGrid_; }
    void SetTetraGrid_module(TetraGrid* grid) override { tetraGrid_ = grid; }
    int Seed() const override { return seed_; }
    // Later seeds do not re-seed the noise made when the component was created.
    void SetSeed(int seed) override { seed_ = seed; }
    float GetHei(float x, float z, float xx, float zz) const override;

    // The noise, seeded with Seed at that moment.
    void Awake() override;

private:
    TetraGrid* tetraGrid_ = nullptr;
    int seed_ = 0;
    std::optional<MathUtils::FastNoiseF> noiseGen;
};

} // namespace Korvane::LevelModules
