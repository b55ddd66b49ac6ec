#pragma once

namespace Korvane::LevelModules {
class New_KyotoContentCreator;
}

namespace Korvane::Content {

// The New_Kyoto theme's scenery templates: two buildings and the gate; plain content objects placed
// through their coordinate component.
inline constexpr const char* kNew_KyotoBuilding0Template = "New_Kyoto_Building0";
inline constexpr const char* kNew_KyotoBuilding1Template = "New_Kyoto_Building1";
inline constexpr const char* kNew_KyotoGateTemplate = "New_Kyoto_Gate";

void RegisterNew_KyotoSceneryTemplates();
void SetNew_KyotoScenery(LevelModules::New_KyotoContentCreator& creator);

} // namespace Korvane::Content
