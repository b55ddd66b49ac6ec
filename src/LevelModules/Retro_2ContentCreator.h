#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/PalmContentCreator.h"

namespace Korvane::LevelModules {

// The Retro_2 theme's content: the beat walk with palms as in Retro, a mountain range beside the
// track every `mountainsDelta_sec`, ground tiles, and (at every quality but the minimal one) the far
// background at the track's end.
class Retro_2ContentCreator : public PalmContentCreator {
public:
    static constexpr float kMountainLead = 10.0f;
    static constexpr float kMountainTail = 20.0f;
    static constexpr int kSideDraws = 20;
    static constexpr int kSideDrawMax = 10000; // a last draw up to half of it puts the range on the left

    // Set by the template or scene that builds it.
    Engine::TemplateRef mountains_prefab, background_prefab;
    float mountainsSlideOffset = 0; // sideways distance along the world x axis
    float mountainsDelta_sec = 0;   // seconds between two ranges

    void PreGenerateContent() override;

private:
    void CreateMountains(float t, float t_sec);
    void CreateBackground();
};

} // namespace Korvane::LevelModules
