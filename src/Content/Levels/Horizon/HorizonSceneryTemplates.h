#pragma once

namespace Korvane::LevelModules {
class HorizonContentCreator;
}

namespace Korvane::Content {

// The Horizon theme's arks: a single and a nested glowing half-ring standing on the sea.
inline constexpr const char* kHorizonArk0Template = "Horizon_Ark0";
inline constexpr const char* kHorizonArk1Template = "Horizon_Ark1";

void RegisterHorizonSceneryTemplates();
// Gives the level's Horizon content creator its arks (its third ark is never placed, so none is set).
void SetHorizonScenery(LevelModules::HorizonContentCreator& creator);

} // namespace Korvane::Content
