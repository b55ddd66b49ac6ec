#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The Seeker theme's content: the beat walk's crystals and pillars, arks over the road on the
// loudest beats, and at fixed steps floating cells, hexagonal tiles around the road and monoliths
// far ahead of it; then the end wall.
class SeekerContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArkShare = 0.6f; // of the beat map's largest value
    static constexpr float kArkLead = 6.0f;
    static constexpr float kArkTail = 1.5f;
    static constexpr float kCellLead = 4.0f;
    static constexpr float kCellTail = 1.0f;
    static constexpr float kHexCellLead = 4.0f;
    static constexpr float kHexCellTail = 1.0f;
    static constexpr float kMonLead = 30.0f;
    static constexpr float kMonTail = 7.5f;

    // Set by the scene that builds it (SetSeekerScenery); steps in seconds, offsets in track units.
    Engine::TemplateRef ark0_prefab, cell_prefab, hexCell_prefab, mon_prefab;
    float cellStep = 1, hexCellStep = 1, monStep = 5;
    float hexCellNormOffset_min = 0, hexCellNormOffset_max = 0;
    float monNormOffset_min = 0, monNormOffset_max = 0;
    float monForwOffset_min = 0, monForwOffset_max = 0;

    void PreGenerateContent() override;

private:
    void CreateArk(float t, float t_sec);
    void CreateCell(float t, float t_sec);
    void CreateHexCell(float t, float t_sec);
    void CreateMon(float t, float t_sec);
    // Hides the hex cell when its box overlaps any other collider.
    static void KeepClear(LevelContents::LevelContentObj& hexCell, CoordinatesAnchor::CoordsTr& coordsTr);
};

} // namespace Korvane::LevelModules
