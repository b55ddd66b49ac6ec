#include "Content/Levels/Horizon/HorizonTrack.h"

#include "Content/Levels/Horizon/HorizonMaterials.h"
#include "Content/Levels/Horizon/HorizonSceneryMeshes.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
namespace {

constexpr const char* kTheme = "Horizon";
constexpr float kLineWidth = 0.9f;
constexpr float kSea = -HorizonSceneryMeshes::kSeaDepth;

// The wide centre road, the sea out to the horizon, and four lines: the level logic's order.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        {"Center",
         {{-20.0f, -0.8f}, {-19.2f, 0.25f}, {-18.6f, 0.0f}, {18.6f, 0.0f}, {19.2f, 0.25f}, {20.0f, -0.8f}},
         {0.0f, 0.025f, 0.05f, 0.95f, 0.975f, 1.0f},
         HorizonMaterials::Road,
         StripProfile::EdgeGlow{{1.6f, 0.8f, 0.45f}, {3.8f, 2.1f, 1.2f}, 10.0f}},
        // The sea in pieces, narrower towards the middle, so those off the screen's sides drop whole.
        {"Back",
         {{-3000.0f, kSea}, {-1000.0f, kSea}, {-300.0f, kSea}, {-100.0f, kSea}, {100.0f, kSea}, {300.0f, kSea},
          {1000.0f, kSea}, {3000.0f, kSea}},
         {0.0f, 0.3333f, 0.45f, 0.4833f, 0.5167f, 0.55f, 0.6667f, 1.0f},
         HorizonMaterials::Sea,
         std::nullopt},
        RailStrip("Line0", -23.0f, 0.6f, kLineWidth, [](bool) { return HorizonMaterials::LinePeach(); }),
        RailStrip("Line1", 23.0f, 0.6f, kLineWidth, [](bool) { return HorizonMaterials::LinePeach(); }),
        RailStrip("Line2", -28.0f, 3.0f, kLineWidth, [](bool) { return HorizonMaterials::LinePink(); }),
        RailStrip("Line3", 28.0f, 3.0f, kLineWidth, [](bool) { return HorizonMaterials::LinePink(); }),
    };
    return strips;
}

} // namespace

void RegisterHorizonSegmentTemplates() { RegisterStripTemplates(kTheme, Strips()); }

std::vector<LevelStrip> BuildHorizonTrack() { return BuildStrips(kTheme, Strips()); }

Engine::Camera& BuildHorizonLook() {
    return BuildThemeLook({.sky = HorizonMaterials::Sky(),
                             .fogColor = {0.58f, 0.22f, 0.08f, 1.0f}, // the sea just under the sunset
                             .fogStartDistance = 250.0f,
                             .fogEndDistance = 2600.0f,
                             .ambientLight = {0.3f, 0.15f, 0.3f, 1.0f},
                             .lightDirection = {0.0f, -0.3f, -1.0f}, // from the sun ahead
                             .lightColor = {1.0f, 0.6f, 0.45f, 1.0f}});
}

} // namespace Korvane::Content
