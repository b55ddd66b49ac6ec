#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

#include <vector>

namespace Korvane::LevelModules {

// The DistantLands theme's content: the beat walk's crystals and pillars, a stone gate over the road
// on every loud beat, a continuous strip of ground pieces laid end to end under the whole track,
// then the end wall.
class DistantLandsContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArkShare = 0.5f; // of the beat map's largest value
    static constexpr float kArkLead = 6.0f;
    static constexpr float kArkTail = 12.0f;
    static constexpr float kGroundLead = 5.0f;
    static constexpr float kGroundTail = 1.25f; // after the next piece's time

    // Set by the template or scene that builds it: the gate, and the ground piece (its mesh's depth is the step between pieces).
    Engine::TemplateRef tunnel_prefab, ground_prefab;

    void PreGenerateContent() override;

    // Where the ground pieces go: depth z in the coordinate system and the times the piece is
    // created and destroyed (the last piece is never destroyed by the plan). Empty without a
    // spline or for a piece of no depth.
    struct GroundPiece {
        double z;
        float create_sec;
        float destroy_sec;
    };
    std::vector<GroundPiece> PlanGroundPieces(double pieceLength) const;

private:
    void CreateArk(float t, float t_sec);
    void CreateGround();
    // The z size of the ground template's first mesh renderer (0 when it has none).
    double GroundPieceLength() const;
};

} // namespace Korvane::LevelModules
