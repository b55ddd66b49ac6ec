#pragma once

namespace Korvane::LevelModules {
class VegaContentCreator;
}

namespace Korvane::Content {

// The Vega theme's scenery templates. Each root is a plain content object with the coordinate
// component through which its creator places it; every spectrum observer sits below the root.
inline constexpr const char* kVegaArcTemplate = "Vega_Arc";
inline constexpr const char* kVegaObelisk0Template = "Vega_Obelisk0";
inline constexpr const char* kVegaObelisk1Template = "Vega_Obelisk1";

void RegisterVegaSceneryTemplates();

// Gives the level's Vega content creator its scenery: the three templates and the obelisks'
// scatter volume and distance from the track.
void SetVegaScenery(LevelModules::VegaContentCreator& creator);

} // namespace Korvane::Content
