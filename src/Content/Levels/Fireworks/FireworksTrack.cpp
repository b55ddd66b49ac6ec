/*
 * Describes the Fireworks track as a list of strip profiles and sets up the theme's sky, fog and
 * light. Template registration and the building of the scene's strips both read the one list from
 * Strips(), so names, shapes and materials agree between them. The order of that list matters,
 * because the level logic relies on it.
 */
#include "Content/Levels/Fireworks/FireworksTrack.h"

#include "Content/Levels/Fireworks/FireworksMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
namespace {

constexpr const char* kTheme = "Fireworks";
constexpr float kBulbLineWidth = 0.9f;
// Halfway between neighbouring lane centres: (0 + 14) / 2 = 7.
constexpr float kLaneDivider = 7.0f; // between the lanes at -14, 0 and 14
// The bulbs along the lane dividers brighten on the beat.
const StripProfile::EdgeGlow kBulbsGlow{{0.7f, 0.7f, 0.7f}, {2.4f, 2.4f, 2.4f}, 12.0f, "_Color"};

StripProfile BulbDashes(const char* name, float x) {
    // Raised 0.08 above the flat road surface at y = 0, so the two do not fight for the same
    // depth. The lambda ignores its quality flag, as the bulb material has no plain variant.
    StripProfile strip = RailStrip(name, x, 0.08f, kBulbLineWidth, [](bool) { return FireworksMaterials::BulbLine(); });
    strip.edgeGlow = kBulbsGlow;
    return strip;
}

// Left kerb, centre road, right kerb, and the bulb dashes between the lanes: the level logic's order.
const std::vector<StripProfile>& Strips() {
    // Each profile pairs its cross-section points (x, y) with as many texture coordinates; adding
    // a point means adding a coordinate too. The right kerb mirrors the left one.
    static const std::vector<StripProfile> strips = {
        {"Left", {{-25.0f, -2.5f}, {-24.2f, 0.9f}, {-18.0f, 0.9f}, {-17.2f, -0.6f}}, {0.0f, 0.08f, 0.92f, 1.0f},
         FireworksMaterials::KerbLeft, std::nullopt},
        {"Center",
         {{-17.0f, -0.8f}, {-16.2f, 0.25f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.2f, 0.25f}, {17.0f, -0.8f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         FireworksMaterials::Road,
         StripProfile::EdgeGlow{{1.5f, 1.1f, 0.65f}, {3.8f, 3.0f, 1.9f}, 10.0f}},
        {"Right", {{17.2f, -0.6f}, {18.0f, 0.9f}, {24.2f, 0.9f}, {25.0f, -2.5f}}, {0.0f, 0.08f, 0.92f, 1.0f},
         FireworksMaterials::KerbRight, std::nullopt},
        BulbDashes("L0", -kLaneDivider),
        BulbDashes("L1", kLaneDivider),
    };
    return strips;
}

} // namespace

void RegisterFireworksSegmentTemplates() { RegisterStripTemplates(kTheme, Strips()); }

std::vector<LevelStrip> BuildFireworksTrack() { return BuildStrips(kTheme, Strips()); }

Engine::Camera& BuildFireworksLook() {
    return BuildThemeLook({.sky = FireworksMaterials::Sky(),
                             .fogColor = {0.05f, 0.035f, 0.075f, 1.0f}, // the dark city along the horizon
                             .fogStartDistance = 100.0f,
                             .fogEndDistance = 1400.0f,
                             .ambientLight = {0.12f, 0.1f, 0.18f, 1.0f},
                             .lightDirection = {-0.3f, -1.0f, 0.4f},
                             .lightColor = {0.8f, 0.62f, 0.45f, 1.0f}});
}

} // namespace Korvane::Content
