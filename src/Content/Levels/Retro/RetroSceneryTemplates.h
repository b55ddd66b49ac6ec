#pragma once

namespace Korvane::LevelModules {
class RetroContentCreator;
class Retro_2ContentCreator;
} // namespace Korvane::LevelModules

namespace Korvane::Content {

// The synthwave themes' scenery templates. Each root is a content object with the coordinate
// component through which its creator places it; every spectrum observer sits below the root.
inline constexpr const char* kRetroPalm0Template = "Retro_Palm0";
inline constexpr const char* kRetroPalm1Template = "Retro_Palm1";
inline constexpr const char* kRetroGroundTemplate = "Retro_Ground";
inline constexpr const char* kRetroCityTemplate = "Retro_City";
inline constexpr const char* kRetroBuildingTemplates[] = {"Retro_Building0", "Retro_Building1", "Retro_Building2"};
inline constexpr const char* kRetro2Palm0Template = "Retro_2_Palm0";
inline constexpr const char* kRetro2Palm1Template = "Retro_2_Palm1";
inline constexpr const char* kRetro2GroundTemplate = "Retro_2_Ground";
inline constexpr const char* kRetro2MountainsTemplate = "Retro_2_Mountains";
inline constexpr const char* kRetro2BackgroundTemplate = "Retro_2_Background";

// The tiles' size along z: longer than the track runs in one sample of the tile walk on tracks of
// up to about ten minutes, so the floor has no holes.
inline constexpr int kRetroGroundLength = 600;

// Registers the templates above (both themes call it; the second call changes nothing).
void RegisterRetroSceneryTemplates();

// Gives each theme's content creator its scenery: templates, distances and the city's shape.
void SetRetroScenery(LevelModules::RetroContentCreator& creator);
void SetRetro_2Scenery(LevelModules::Retro_2ContentCreator& creator);

} // namespace Korvane::Content
