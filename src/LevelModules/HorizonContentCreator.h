#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The Horizon theme's content: the beat walk's crystals and pillars, a glowing half-ring standing
// over the road on every loud beat (a third of them the second kind), then the end wall.
class HorizonContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArkShare = 0.5f; // of the beat map's largest value
    static constexpr float kArkLead = 6.0f;
    static constexpr float kArkTail = 12.0f;
    static constexpr int kArk1Below = 33; // of a draw from 0 to 99

    // Set by the template or scene that builds it. The third ark is part of the theme's set but never placed.
    Engine::TemplateRef ark0_prefab, ark1_prefab, ark2_prefab;

    void PreGenerateContent() override;

private:
    void CreateArk(float t, float t_sec);
};

} // namespace Korvane::LevelModules
