#include "Content/Levels/DistantLands/DistantLandsTrack.h"

#include "Content/Levels/DistantLands/DistantLandsMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
namespace {

constexpr const char* kTheme = "DistantLands";
constexpr float kGuideLineWidth = 0.8f;

// The left shoulder, the road, the right shoulder and two guide lines: the level logic's order.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        {"Left", {{-34.0f, -14.0f}, {-22.0f, -2.6f}, {-17.4f, -0.6f}}, {0.0f, 0.7f, 1.0f},
         DistantLandsMaterials::Shoulder, std::nullopt},
        {"Center",
         {{-17.4f, -0.6f}, {-16.4f, 0.3f}, {-15.8f, 0.0f}, {15.8f, 0.0f}, {16.4f, 0.3f}, {17.4f, -0.6f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         DistantLandsMaterials::Road,
         StripProfile::EdgeGlow{{1.3f, 0.65f, 0.15f}, {3.4f, 1.9f, 0.5f}, 10.0f}},
        {"Right", {{17.4f, -0.6f}, {22.0f, -2.6f}, {34.0f, -14.0f}}, {0.0f, 0.3f, 1.0f},
         DistantLandsMaterials::Shoulder, std::nullopt},
        RailStrip("L0", -20.5f, 1.4f, kGuideLineWidth, [](bool) { return DistantLandsMaterials::GuideLine(); }),
        RailStrip("L1", 20.5f, 1.4f, kGuideLineWidth, [](bool) { return DistantLandsMaterials::GuideLine(); }),
    };
    return strips;
}

} // namespace

void RegisterDistantLandsSegmentTemplates() { RegisterStripTemplates(kTheme, Strips()); }

std::vector<LevelStrip> BuildDistantLandsTrack() { return BuildStrips(kTheme, Strips()); }

Engine::Camera& BuildDistantLandsLook() {
    return BuildThemeLook({.sky = DistantLandsMaterials::Sky(),
                             .fogColor = {0.8f, 0.42f, 0.18f, 1.0f}, // the hazy horizon
                             .fogStartDistance = 300.0f,
                             .fogEndDistance = 3000.0f,
                             .ambientLight = {0.2f, 0.2f, 0.3f, 1.0f}, // the shaded slopes of the dunes stay dark
                             .lightDirection = {0.38f, -0.35f, -0.9f}, // the low sun ahead and to the left
                             .lightColor = {1.7f, 1.2f, 0.75f, 1.0f},
                             // A bright scene: the glow stays on the lines, the sun and the crystals.
                             .bloomIntensity = 0.9f,
                             .bloomThreshold = 1.3f});
}

} // namespace Korvane::Content
