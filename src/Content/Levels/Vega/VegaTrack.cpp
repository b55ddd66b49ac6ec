#include "Content/Levels/Vega/VegaTrack.h"

#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Content/Levels/Vega/VegaMaterials.h"

namespace Korvane::Content {
namespace {

StripProfile Rail(const char* name, float x, float y, StripProfile::MaterialFor material) {
    return RailStrip(name, x, y, 0.9f, std::move(material));
}

const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        // The road is wider than the car's slide range (-14..14), with a raised rim that carries the edge light.
        {"Center",
         {{-17.0f, -0.8f}, {-16.2f, 0.25f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.2f, 0.25f}, {17.0f, -0.8f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         VegaMaterials::Road,
         StripProfile::EdgeGlow{{0.6f, 1.9f, 2.4f}, {1.6f, 3.4f, 4.0f}, 10.0f}},
        Rail("Line0", -21.0f, 0.8f, [](bool) { return VegaMaterials::RailCyan(); }),
        Rail("Line1", 21.0f, 0.8f, [](bool) { return VegaMaterials::RailCyan(); }),
        Rail("Line2", -26.0f, 2.2f, [](bool) { return VegaMaterials::RailMagenta(); }),
        Rail("Line3", 26.0f, 2.2f, [](bool) { return VegaMaterials::RailMagenta(); }),
        {"B0", {{-52.0f, -3.0f}, {-30.0f, -2.0f}}, {0.0f, 1.0f}, VegaMaterials::Wing, std::nullopt},
        {"B1", {{30.0f, -2.0f}, {52.0f, -3.0f}}, {0.0f, 1.0f}, VegaMaterials::Wing, std::nullopt},
        // The far floor, cut into narrower pieces towards the middle: a piece far off the screen's
        // sides is dropped whole instead of being clipped.
        {"Background",
         {{-600.0f, -45.0f}, {-240.0f, -45.0f}, {-80.0f, -45.0f}, {80.0f, -45.0f}, {240.0f, -45.0f}, {600.0f, -45.0f}},
         {0.0f, 0.3f, 0.4333f, 0.5667f, 0.7f, 1.0f},
         VegaMaterials::Floor,
         std::nullopt},
    };
    return strips;
}

} // namespace

void RegisterVegaSegmentTemplates() { RegisterStripTemplates("Vega", Strips()); }

std::vector<LevelStrip> BuildVegaTrack() { return BuildStrips("Vega", Strips()); }

Engine::Camera& BuildVegaLook() {
    return BuildThemeLook({.sky = VegaMaterials::Sky(),
                           .fogColor = {0.11f, 0.05f, 0.26f, 1.0f},
                           .fogStartDistance = 120.0f,
                           .fogEndDistance = 1500.0f,
                           .ambientLight = {0.16f, 0.12f, 0.28f, 1.0f},
                           .lightDirection = {-0.35f, -1.0f, 0.45f},
                           .lightColor = {0.55f, 0.5f, 0.8f, 1.0f}});
}

} // namespace Korvane::Content
