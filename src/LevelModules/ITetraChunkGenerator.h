#pragma once

namespace Korvane::LevelModules {

class TetraGrid;

// The terrain's height function. GetHei runs on background threads while nothing changes the
// generator, so everything it reads is set before the grid's first sector.
class ITetraChunkGenerator {
public:
    virtual ~ITetraChunkGenerator() = default;
    virtual TetraGrid* TetraGrid_module() const = 0;
    virtual void SetTetraGrid_module(TetraGrid* grid) = 0;
    virtual int Seed() const = 0;
    virtual void SetSeed(int seed) = 0;
    // Height of the top vertex at (xx, zz) of the spike whose centroid is at (x, z), all in the
    // coordinate system's x and z.
    virtual float GetHei(float x, float z, float xx, float zz) const = 0;
};

} // namespace Korvane::LevelModules
