#pragma once

namespace Korvane::LevelModules {
class LegacyContentCreator;
}

namespace Korvane::Content {

// The Legacy theme's scenery templates: the ring (a content object placed through its coordinate
// component), a terrain chunk and a pulled orb.
inline constexpr const char* kLegacyRingTemplate = "Legacy_Ring";
inline constexpr const char* kLegacyTetraChunkTemplate = "Legacy_TetraChunk";
inline constexpr const char* kLegacyOrbTemplate = "Legacy_Orb";
// The height of every spike tip: far enough below the track's lowest point that spikes read as spikes.
inline constexpr float kLegacySpikeTipHeight = -140.0f;

void RegisterLegacySceneryTemplates();
void SetLegacyScenery(LevelModules::LegacyContentCreator& creator);

} // namespace Korvane::Content
