#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The Fireworks theme's content: the beat walk's crystals and pillars, an arc of bulbs over the road
// on every loud beat (one of two kinds), then the end wall.
class FireworksContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArcShare = 0.5f; // of the beat map's largest value
    static constexpr float kArcLead = 5.0f;
    static constexpr float kArcTail = 10.0f;
    static constexpr float kArc0Chance = 0.6f;

    // Set by the template or scene that builds it.
    Engine::TemplateRef arc0_prefab, arc1_prefab;

    void PreGenerateContent() override;

private:
    void CreateArcs(float t, float t_sec);
};

} // namespace Korvane::LevelModules
