#pragma once

namespace Korvane::LevelModules {
class SeekerContentCreator;
}

namespace Korvane::Content {

// The Seeker theme's scenery templates; each root is a plain content object with the coordinate
// component its creator places it through.
inline constexpr const char* kSeekerArkTemplate = "Seeker_Ark";
inline constexpr const char* kSeekerCellTemplate = "Seeker_Cell";
inline constexpr const char* kSeekerHexCellTemplate = "Seeker_HexCell";
inline constexpr const char* kSeekerMonolithTemplate = "Seeker_Monolith";
// The companion flying ahead (a Seeker component on its root) and the far band of light.
inline constexpr const char* kSeekerCompanionTemplate = "Seeker_Companion";
inline constexpr const char* kSeekerHorizonTemplate = "Seeker_Horizon";

void RegisterSeekerSceneryTemplates();
// Gives the level's Seeker content creator its templates, steps and offsets.
void SetSeekerScenery(LevelModules::SeekerContentCreator& creator);

} // namespace Korvane::Content
