/*
 * Picks the colours, grid densities and gloss of the Vega theme and leaves the making of each
 * material to ThemeMaterials under a fixed name. The track's strips and the arcs and obelisks
 * beside it draw on the same functions, which is what keeps their colours in step. Road, wing and
 * floor pass `plain` on, so one set of values describes both the grid variant and the cheaper one.
 */
#include "Content/Levels/Vega/VegaMaterials.h"

#include "Content/Materials/ThemeMaterials.h"

namespace Korvane::Content {

using MaterialPtr = std::shared_ptr<Engine::Material>;

// The road's u runs from 0 to 0.03 up the outer slope and to 0.06 down the rim's inner side, so an
// edge of 0.045 ends half-way down that inner side.
MaterialPtr VegaMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Vega_Road",
                                 {.base = {0.035f, 0.03f, 0.08f, 1},
                                  .edge = {1.1f, 2.9f, 3.5f, 1}, // white-cyan: the brightest line of the scene
                                  .grid = {0.05f, 0.22f, 0.42f, 1},
                                  .edgeWidth = 0.045f, // the outer slope and the rim
                                  .gridLinesU = 8,
                                  .gridLinesV = 24,
                                  .glossiness = 0.7f},
                                 plain);
}

// Not confined to the track: rails 0 and 1, the arc ring and the square obelisk's edges all ask
// for this material.
MaterialPtr VegaMaterials::RailCyan() { return ThemeMaterials::Glow("Vega_Rail_Cyan", {0.2f, 1.8f, 2.6f, 1}); }

// Shared by rails 2 and 3, the arc's dashes and the crystal obelisk's edges.
MaterialPtr VegaMaterials::RailMagenta() { return ThemeMaterials::Glow("Vega_Rail_Magenta", {3.0f, 0.35f, 2.6f, 1}); }

// Five cells over the wing's 22 units are 4.4 units each, close to the road's, where an eighth of
// u covers about 4.4 units of the flat part.
MaterialPtr VegaMaterials::Wing(bool plain) {
    return ThemeMaterials::Track("Vega_Wing",
                                 {.base = {0.02f, 0.015f, 0.05f, 1},
                                  .edge = {1.4f, 0.15f, 1.3f, 1},
                                  .grid = {0.28f, 0.05f, 0.3f, 1},
                                  .edgeWidth = 0.025f,
                                  .gridLinesU = 5,
                                  .gridLinesV = 12,
                                  .glossiness = 0.3f},
                                 plain);
}

MaterialPtr VegaMaterials::Floor(bool plain) {
    return ThemeMaterials::Track("Vega_Floor",
                                 {.base = {0.01f, 0.008f, 0.025f, 1},
                                  .edge = {0, 0, 0, 1},
                                  .grid = {0.5f, 0.08f, 0.65f, 1},
                                  .edgeWidth = 0.0f,
                                  .gridLinesU = 60, // every 20 units across the floor
                                  .gridLinesV = 12,
                                  .glossiness = 0.0f},
                                 plain);
}

// The horizon has the same colour as the fog in BuildVegaLook, so distant geometry fades into the
// sky without a seam. Change the two together.
MaterialPtr VegaMaterials::Sky() {
    return ThemeMaterials::Sky("Vega_Sky", {.horizon = {0.11f, 0.05f, 0.26f, 1},
                                            .zenith = {0.004f, 0.003f, 0.015f, 1},
                                            .nebula = {0.42f, 0.12f, 0.55f, 1},
                                            .nebulaAxis = {0.25f, 0.55f, 0.8f, 0},
                                            .starDensity = 0.05f,
                                            .starBrightness = 2.5f});
}

// Built with Solid instead of Track, so there is no grid to drop and no `plain` variant to choose.
MaterialPtr VegaMaterials::Obelisk() {
    return ThemeMaterials::Solid("Vega_Obelisk", {0.03f, 0.025f, 0.07f, 1}, {0.012f, 0.008f, 0.035f, 1}, 0.85f);
}

} // namespace Korvane::Content
