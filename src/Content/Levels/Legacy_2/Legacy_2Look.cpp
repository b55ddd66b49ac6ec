/*
 * Defines how the Legacy_2 level looks: its road and line materials, the cross-sections of its
 * strips, and its sky, fog and light. One strip list feeds both the registration of segment
 * templates and the building of the track, under the same "Legacy_2" prefix, so the two cannot
 * drift apart. The templates need registering before the track's segments are created from them.
 * Mint, White and Teal are also used by the scenery, so a change to them shows there too.
 */
#include "Content/Levels/Legacy_2/Legacy_2Look.h"

#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Content/Materials/ThemeMaterials.h"

namespace Korvane::Content {
namespace {

// Used for both the sky's horizon and the fog, so that the far end of the road melts into the sky.
// kPreview.sky repeats these numbers by hand and has to be changed with them, as do its edge and
// accent with the road's edge colour and White.
constexpr glm::vec4 kMist{0.07f, 0.21f, 0.21f, 1}; // the horizon and the fog: a teal mist

// Takes `plain` so that it can serve directly as the strip's material callback.
std::shared_ptr<Engine::Material> Road(bool plain) {
    return ThemeMaterials::Track("Legacy_2_Road",
                                 {.base = {0.012f, 0.05f, 0.055f, 1},
                                  .edge = {0.8f, 3.2f, 2.1f, 1}, // mint
                                  .grid = {0.04f, 0.26f, 0.2f, 1},
                                  .edgeWidth = 0.04f,
                                  .gridLinesU = 10,
                                  .gridLinesV = 16,
                                  .glossiness = 0.65f},
                                 plain);
}

const std::vector<StripProfile>& Strips() {
    // The order is the set-up order of the level logic: new strips cannot be slotted in freely. In
    // the road's profile each point pairs with the texture coordinate at the same position in the
    // next list, so both need equal lengths. The points rise from -0.8 to a lip at 0.2, drop to
    // the flat surface at 0 between -15.6 and 15.6, and mirror that on the other side. The lines
    // come in pairs at ±20.5 and ±24, outside the road's ±17; their lambdas ignore the quality
    // flag because White and Mint have no plain form.
    static const std::vector<StripProfile> strips = {
        {"Center",
         {{-17.0f, -0.8f}, {-16.2f, 0.2f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.2f, 0.2f}, {17.0f, -0.8f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         Road,
         StripProfile::EdgeGlow{{0.4f, 1.7f, 1.1f}, {1.5f, 4.0f, 2.8f}, 10.0f}},
        RailStrip("L0", -20.5f, 0.6f, 0.7f, [](bool) { return Legacy_2Look::White(); }),
        RailStrip("L1", 20.5f, 0.6f, 0.7f, [](bool) { return Legacy_2Look::White(); }),
        RailStrip("L2", -24.0f, 3.5f, 0.7f, [](bool) { return Legacy_2Look::Mint(); }),
        RailStrip("L3", 24.0f, 3.5f, 0.7f, [](bool) { return Legacy_2Look::Mint(); }),
    };
    return strips;
}

} // namespace

std::shared_ptr<Engine::Material> Legacy_2Look::Mint() { return ThemeMaterials::Glow("Legacy_2_Mint", {0.5f, 2.8f, 1.7f, 1}); }

std::shared_ptr<Engine::Material> Legacy_2Look::White() {
    return ThemeMaterials::Glow("Legacy_2_White", {2.4f, 2.9f, 2.8f, 1});
}

std::shared_ptr<Engine::Material> Legacy_2Look::Teal() {
    return ThemeMaterials::Solid("Legacy_2_Teal", {0.03f, 0.12f, 0.13f, 1}, {0.01f, 0.05f, 0.05f, 1}, 0.8f);
}

void Legacy_2Look::RegisterSegmentTemplates() { RegisterStripTemplates("Legacy_2", Strips()); }

std::vector<LevelStrip> Legacy_2Look::BuildTrack() { return BuildStrips("Legacy_2", Strips()); }

Engine::Camera& Legacy_2Look::BuildLook() {
    const auto sky = ThemeMaterials::Sky("Legacy_2_Sky", {.horizon = kMist,
                                                          .zenith = {0.004f, 0.035f, 0.045f, 1},
                                                          .nebula = {0.1f, 0.32f, 0.26f, 1},
                                                          .nebulaAxis = {0.2f, 0.9f, 0.4f, 0},
                                                          .starDensity = 0.02f,
                                                          .starBrightness = 1.4f});
    // Thick mist: the world fades out much nearer than in the other space themes.
    return BuildThemeLook({.sky = sky,
                           .fogColor = kMist,
                           .fogStartDistance = 40.0f,
                           .fogEndDistance = 1000.0f,
                           .ambientLight = {0.1f, 0.22f, 0.22f, 1},
                           .lightDirection = {0.4f, -1.0f, 0.3f},
                           .lightColor = {0.7f, 0.95f, 0.9f, 1}});
}

} // namespace Korvane::Content
