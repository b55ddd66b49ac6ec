#pragma once

namespace Korvane::LevelModules {
class ColorfulContentCreator;
}

namespace Korvane::Content {

// The Colorful theme's ground tile: pastel checker ground with round toys standing on it, each
// bouncing with the music. The root is a Ground placed through its coordinate component.
inline constexpr const char* kColorfulGroundTemplate = "Colorful_Ground";
inline constexpr int kColorfulGroundLength = 600;

void RegisterColorfulSceneryTemplates();
void SetColorfulScenery(LevelModules::ColorfulContentCreator& creator);

} // namespace Korvane::Content
