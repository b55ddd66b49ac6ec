/*
 * Supplies the theme's materials, its strip profiles and its sky, fog and light. The profiles are
 * read twice, for the segment templates at start-up and for the track of each scene built. Rails
 * draw on the glow materials defined here, and the sky and the fog share one horizon colour, so
 * those parts change together.
 */
#include "Content/Levels/Reborn/RebornLook.h"

#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Content/Materials/ThemeMaterials.h"

namespace Korvane::Content {
namespace {

// Used for both the sky's horizon and the fog, so distant objects fade into exactly the colour
// behind them.
constexpr glm::vec4 kHorizon{0.2f, 0.035f, 0.015f, 1}; // the last red of the dusk

// Given to the centre strip as a function, not as a finished material, so the caller chooses the
// plain flag and the signature must stay.
std::shared_ptr<Engine::Material> Road(bool plain) {
    return ThemeMaterials::Track("Reborn_Road",
                                 {.base = {0.028f, 0.022f, 0.02f, 1}, // charcoal
                                  .edge = {3.6f, 1.1f, 0.15f, 1},    // molten orange
                                  .grid = {0.22f, 0.05f, 0.02f, 1},
                                  .edgeWidth = 0.05f,
                                  .gridLinesU = 6,
                                  .gridLinesV = 20,
                                  .glossiness = 0.4f},
                                 plain);
}

// Built on first use and then kept. The order is the one the level logic expects, since strips
// reach its slots by index, and the logic must offer exactly five. The rails come in mirrored
// pairs: L0 and L1 at 21 on either side, L2 and L3 at 27. Their lambdas ignore the flag, as the
// glow materials have no plain form here.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        {"Center",
         {{-17.0f, -1.0f}, {-16.3f, 0.3f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.3f, 0.3f}, {17.0f, -1.0f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         Road,
         StripProfile::EdgeGlow{{1.4f, 0.3f, 0.03f}, {4.5f, 1.6f, 0.3f}, 12.0f}}, // flares on every hit
        RailStrip("L0", -21.0f, 0.2f, 0.8f, [](bool) { return RebornLook::Molten(); }),
        RailStrip("L1", 21.0f, 0.2f, 0.8f, [](bool) { return RebornLook::Molten(); }),
        RailStrip("L2", -27.0f, -1.5f, 1.2f, [](bool) { return RebornLook::Ember(); }),
        RailStrip("L3", 27.0f, -1.5f, 1.2f, [](bool) { return RebornLook::Ember(); }),
    };
    return strips;
}

} // namespace

// Colours the inner rails, with a stronger green share than Ember (1.0 against 0.22), which shifts
// it from red towards orange.
std::shared_ptr<Engine::Material> RebornLook::Molten() { return ThemeMaterials::Glow("Reborn_Molten", {3.2f, 1.0f, 0.12f, 1}); }

std::shared_ptr<Engine::Material> RebornLook::Ember() { return ThemeMaterials::Glow("Reborn_Ember", {2.4f, 0.22f, 0.06f, 1}); }

std::shared_ptr<Engine::Material> RebornLook::Charcoal() {
    return ThemeMaterials::Solid("Reborn_Charcoal", {0.05f, 0.04f, 0.035f, 1}, {0.05f, 0.008f, 0.0f, 1}, 0.3f);
}

// Not to be confused with Ember: this one is a particle material, while Ember is the glow of the
// outer rails.
std::shared_ptr<Engine::Material> RebornLook::Embers() {
    return ThemeMaterials::Particles("Reborn_Embers", {3.0f, 0.9f, 0.15f, 1});
}

// Must use the same prefix and list as BuildTrack.
void RebornLook::RegisterSegmentTemplates() { RegisterStripTemplates("Reborn", Strips()); }

std::vector<LevelStrip> RebornLook::BuildTrack() { return BuildStrips("Reborn", Strips()); }

// The kit calls this first when it builds the scene and attaches the camera brain to the camera
// returned here.
Engine::Camera& RebornLook::BuildLook() {
    const auto sky = ThemeMaterials::Sky("Reborn_Sky", {.horizon = kHorizon,
                                                        .zenith = {0.006f, 0.002f, 0.002f, 1},
                                                        .nebula = {0.6f, 0.12f, 0.02f, 1}, // a smoulder low on the horizon
                                                        .nebulaAxis = {0.05f, 1.0f, 0.1f, 0},
                                                        .starDensity = 0.006f,
                                                        .starBrightness = 1.2f});
    // The light direction drops 0.5 over a horizontal length of about 0.85, roughly 30 degrees
    // below level, which gives long shadows and side-lit shapes. A larger downward part would
    // raise the sun.
    return BuildThemeLook({.sky = sky,
                           .fogColor = kHorizon,
                           .fogStartDistance = 90.0f,
                           .fogEndDistance = 1300.0f,
                           .ambientLight = {0.2f, 0.07f, 0.05f, 1},
                           .lightDirection = {-0.6f, -0.5f, 0.6f}, // a low sun behind the ribs
                           .lightColor = {0.9f, 0.4f, 0.2f, 1}});
}

} // namespace Korvane::Content
