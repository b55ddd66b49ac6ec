#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

namespace Korvane::LevelModules {

// The Legacy_2 theme's content: the beat walk's crystals and pillars, an ark over the road on loud
// beats and polyhedra around the track on most beats, then the end wall.
class Legacy_2ContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArkShare = 0.5f; // of the beat map's largest value
    static constexpr float kHedraShare = 0.2f;
    static constexpr float kArkLead = 6.0f;
    static constexpr float kArkTail = 1.5f;
    static constexpr float kHedraLead = 3.0f;
    static constexpr float kHedraTail = 0.75f;

    // Scene values.
    Engine::TemplateRef ark0_prefab, hedra_prefab;
    float hedraMaxRadius = 0; // the farthest a polyhedron floats from the centre line

    void PreGenerateContent() override;

private:
    void CreateArk(float t, float t_sec);
    void CreateDecorations(float t, float t_sec);
};

} // namespace Korvane::LevelModules
