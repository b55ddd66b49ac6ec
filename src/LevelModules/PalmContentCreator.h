#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/TiledGroundContentCreator.h"

#include <span>

namespace Korvane::LevelModules {

// The palm themes' shared scenery: ground tiles, and a palm beside the road, on either side, on
// every beat louder than a share of the beat map's average.
class PalmContentCreator : public TiledGroundContentCreator {
public:
    static constexpr float kPalmShareOfAverage = 0.7f;
    static constexpr float kPalmLead = 5.0f;
    static constexpr float kPalmTail = 10.0f;
    static constexpr float kPalmMaxYaw = 1.0f; // degrees

    // Set by the template or scene that builds it.
    Engine::TemplateRef palm0_prefab, palm1_prefab;
    float palmSlideOffset = 0; // sideways distance from the centre line

    // The beat map's average (0 for an empty one).
    static float Average(std::span<const float> beats);

protected:
    void CreatePalm(float t, float t_sec);
    // True for the creators that build their far background (city, ranges) at the current quality.
    static bool QualityShowsBackground();
    // An instance of the template standing at the last coarse track point for the whole level;
    // nothing without a track or a template.
    LevelContents::LevelContentObj* CreateAtTrackEnd(const Engine::TemplateRef& prefab);
};

} // namespace Korvane::LevelModules
