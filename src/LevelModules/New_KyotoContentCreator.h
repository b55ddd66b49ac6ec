#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The New_Kyoto theme's content: a denser beat walk (crystals 0.15 s apart, lane changes only
// after longer gaps), gates over the road on loud beats and a street of buildings on both sides
// at a fixed step; then the end wall.
class New_KyotoContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kCrystalGap = 0.15f;
    static constexpr float kLaneChangeGap = 0.2f;
    static constexpr float kArkShare = 0.5f; // of the beat map's largest value
    static constexpr float kArkLead = 6.0f;
    static constexpr float kArkTail = 12.0f;
    static constexpr float kBuildingBaseLead = 30.0f; // a building stands lead seconds and twice that after

    // Set by the scene that builds it (SetNew_KyotoScenery); times in seconds, sideways offsets in track units.
    Engine::TemplateRef building0_prefab, building1_prefab, ark0_prefab;
    float buildingStep = 1;
    float buildingOffset_Tmax = 0;
    float buildingOffset_Xmin = 0, buildingOffset_Xmax = 0;

    void PreGenerateContent() override;

private:
    void CreateArk(float t, float t_sec);
    void CreateBuilding(float t, float t_sec);
};

} // namespace Korvane::LevelModules
