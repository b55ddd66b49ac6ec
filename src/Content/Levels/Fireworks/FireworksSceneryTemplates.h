#pragma once

namespace Korvane::LevelModules {
class FireworksContentCreator;
}

namespace Korvane::Content {

// The Fireworks theme's scenery templates: the round arch and the garland gate of bulbs, each with
// fireworks that go up from it on the loud beats.
inline constexpr const char* kFireworksArc0Template = "Fireworks_Arc0";
inline constexpr const char* kFireworksArc1Template = "Fireworks_Arc1";

void RegisterFireworksSceneryTemplates();
// Gives the level's Fireworks content creator its two arcs.
void SetFireworksScenery(LevelModules::FireworksContentCreator& creator);

} // namespace Korvane::Content
