#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// A content creator that lays ground tiles under the track: one tile per cell of `groundLength`
// along z that the track passes through, each planned well before the music gets there. The tiles
// sink and remove themselves once passed.
class TiledGroundContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kGroundLead = 15.0f;
    static constexpr float kGroundSampleShare = 0.01f; // of the track's length between two samples

    // Set by the template or scene that builds it.
    Engine::TemplateRef ground_prefab; // a Ground
    int groundLength = 0;              // tile size along z; must be positive

protected:
    // Plans the tiles along the coarse track points. Throws std::invalid_argument for a groundLength
    // that is not positive.
    void CreateGround();

private:
    void PlanTile(int cellZ, float time);
};

} // namespace Korvane::LevelModules
