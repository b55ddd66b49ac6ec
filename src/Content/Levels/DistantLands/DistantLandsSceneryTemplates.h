#pragma once

namespace Korvane::LevelModules {
class DistantLandsContentCreator;
}

namespace Korvane::Content {

// The DistantLands theme's scenery: the weathered stone gate over the road and the piece of dunes
// the ground strip is laid from.
inline constexpr const char* kDistantLandsGateTemplate = "DistantLands_Gate";
inline constexpr const char* kDistantLandsGroundTemplate = "DistantLands_Ground";

void RegisterDistantLandsSceneryTemplates();
void SetDistantLandsScenery(LevelModules::DistantLandsContentCreator& creator);

} // namespace Korvane::Content
