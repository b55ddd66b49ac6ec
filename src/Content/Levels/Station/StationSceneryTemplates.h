#pragma once

namespace Korvane::LevelModules {
class StationContentCreator;
}

namespace Korvane::Content {

// The Station theme's scenery templates: three rooms of different lengths (Room roots) and three
// decorations (plain content objects with their clearance as radius).
inline constexpr const char* kStationRoomTemplates[] = {"Station_Room0", "Station_Room1", "Station_Room2"};
inline constexpr float kStationRoomLengths[] = {240.0f, 320.0f, 400.0f};
inline constexpr const char* kStationCrateTemplate = "Station_Crate";
inline constexpr const char* kStationAntennaTemplate = "Station_Antenna";
inline constexpr const char* kStationCablesTemplate = "Station_Cables";

void RegisterStationSceneryTemplates();
void SetStationScenery(LevelModules::StationContentCreator& creator);

} // namespace Korvane::Content
