#pragma once
#include "Engine/Core/Ref.h"
#include "LevelModules/TetraChunkDefaultGenerator.h"
#include "MathUtils/Vector3d.h"

#include <vector>

namespace Korvane::LevelModules {

class OffsettedSplineBuilder;

// Noise heights that follow the track: half its height is added, a trench stays open where it
// passes, the ground before its first unit of depth is flat and nothing stands past the dead line
// before the outro. The track is copied when the grid is set, after it was built.
class TetraChunkPathCorrectedGenerator : public TetraChunkDefaultGenerator {
public:
    static constexpr int kNeighbours = 5; // control points on each side tested for the trench
    static constexpr float kBeyondDeadLine = -100000.0f;

    // Set by the template or scene that builds it.
    float xThreshold = 8.0f; // sideways distance from the track inside which the trench opens
    float yThreshold = 2.0f; // depth of the trench below the track
    Engine::Ref<OffsettedSplineBuilder> pointsCreator;
    double deadLineOffset = 0.0;

    void SetTetraGrid_module(TetraGrid* grid) override;
    float GetHei(float x, float z, float xx, float zz) const override;

private:
    std::vector<MathUtils::Vector3d> points;
    std::vector<int> points_index_z;
    int outroLen = 0;
    float trackMinHeight = 0.0f;
};

} // namespace Korvane::LevelModules
