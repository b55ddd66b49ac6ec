#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The Legacy theme's content: the beat walk's crystals and pillars, a ring around the road on every
// loud beat, each turned about the track by its own random angle, then the end wall.
class LegacyContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kRingShare = 0.5f; // of the beat map's largest value
    static constexpr float kRingLead = 5.0f;
    static constexpr float kRingTail = 10.0f;
    static constexpr float kMaxRingTurn = 100.0f; // degrees

    // Set by the template or scene that builds it.
    Engine::TemplateRef ring_prefab;

    void PreGenerateContent() override;

private:
    void CreateRing(float t, float t_sec);
};

} // namespace Korvane::LevelModules
