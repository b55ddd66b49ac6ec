/*
 * Supplies the Station theme's surfaces as shared materials, each made by a ThemeMaterials helper
 * from fixed colours. Track surfaces take a plain flag that is passed straight through, while
 * steel, light and sky materials have a single form. Strip templates ask for the track surfaces
 * once per quality level, and scenery templates use the steel and glow ones.
 */
#include "Content/Levels/Station/StationMaterials.h"

#include "Content/Materials/ThemeMaterials.h"

namespace Korvane::Content {
using MaterialPtr = std::shared_ptr<Engine::Material>;

// The edge colour is repeated by hand as the edge of kStationPreview, so a change here needs the
// same change there to keep the menu screen matching.
MaterialPtr StationMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Station_Road",
                                  {.base = {0.11f, 0.115f, 0.125f, 1},
                                   .edge = {2.8f, 2.3f, 1.6f, 1},
                                   .grid = {0.3f, 0.18f, 0.02f, 1},
                                   .edgeWidth = 0.03f,
                                   .gridLinesU = 2,
                                   .gridLinesV = 16,
                                   .glossiness = 0.45f},
                                  plain);
}

MaterialPtr StationMaterials::Walkway(bool plain) {
    return ThemeMaterials::Track("Station_Walkway",
                                  {.base = {0.07f, 0.075f, 0.085f, 1},
                                   .edge = {3.0f, 1.8f, 0.2f, 1},
                                   .grid = {0.22f, 0.23f, 0.26f, 1},
                                   .edgeWidth = 0.06f,
                                   .gridLinesU = 6,
                                   .gridLinesV = 24,
                                   .glossiness = 0.3f},
                                  plain);
}

MaterialPtr StationMaterials::Steel() {
    return ThemeMaterials::Solid("Station_Steel", {0.34f, 0.36f, 0.4f, 1}, {0.02f, 0.021f, 0.025f, 1}, 0.5f);
}

MaterialPtr StationMaterials::DarkSteel() {
    return ThemeMaterials::Solid("Station_DarkSteel", {0.12f, 0.125f, 0.14f, 1}, {0.005f, 0.005f, 0.006f, 1}, 0.35f);
}

// Components above 1 exceed the default bloom threshold of 1.0, which the Station look leaves
// unchanged.
MaterialPtr StationMaterials::PanelLight() { return ThemeMaterials::Glow("Station_PanelLight", {2.6f, 2.25f, 1.7f, 1}); }

// The same three numbers are the accent in kStationPreview; keep them equal.
MaterialPtr StationMaterials::Warning() { return ThemeMaterials::Glow("Station_Warning", {3.2f, 1.9f, 0.2f, 1}); }

// The horizon is kept close to the Station look's fog colour (0.03 against 0.035 in red), so that
// distant track fades into the sky without a visible band.
MaterialPtr StationMaterials::Sky() {
    // Space through the windows: black with dense stars and a faint grey haze.
    return ThemeMaterials::Sky("Station_Sky", {.horizon = {0.03f, 0.028f, 0.025f, 1},
                                               .zenith = {0.0f, 0.0f, 0.003f, 1},
                                               .nebula = {0.12f, 0.1f, 0.08f, 1},
                                               .nebulaAxis = {0.7f, 0.3f, 0.2f, 0},
                                               .starDensity = 0.09f,
                                               .starBrightness = 3.0f});
}

} // namespace Korvane::Content
