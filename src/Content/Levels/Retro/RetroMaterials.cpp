/*
 * Returns the materials of both synthwave themes, each requested from ThemeMaterials or
 * SunSkyMaterial under its own name. The sunset set uses the prefix Retro_ and the night set
 * Retro2_, so no name is shared between them. Callers choose between the grid and plain forms of
 * the road, shoulder and floor through a flag that is passed straight on to Track. The city and
 * the far range also get a fog range of their own, set on the material after its creation.
 */
#include "Content/Levels/Retro/RetroMaterials.h"

#include "Content/Materials/SunSkyMaterial.h"
#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

#include <glm/vec4.hpp>

#include <string>

namespace Korvane::Content {
namespace {

using MaterialPtr = ThemeMaterials::MaterialPtr;
using Colors = ThemeMaterials::TrackColors;

// Far scenery beyond the scene's fog: it fades over a longer reach of its own.
constexpr float kFarFogStart = 2500.0f;
// The range begins at 2500, past the 1500 where ThemeLook's default fog has already ended, so
// scenery this far out would vanish in that fog without it.
constexpr float kFarFogEnd = 9000.0f;

} // namespace

// ---- Retro: the sunset ----------------------------------------------------------------------------

MaterialPtr RetroMaterials::Road(bool plain) {
    // Channels above 1, such as the 3.4 red of the second colour, exceed ThemeLook's default bloom
    // threshold of 1.0, while the dark first colour stays far below it.
    return ThemeMaterials::Track("Retro_Road", Colors{{0.05f, 0.01f, 0.09f, 1}, {3.4f, 0.45f, 2.4f, 1}, {0.45f, 0.2f, 0.04f, 1}, 0.06f, 0, 10, 0.8f}, plain);
}
MaterialPtr RetroMaterials::Shoulder(bool plain) {
    return ThemeMaterials::Track("Retro_Shoulder", Colors{{0.05f, 0.015f, 0.09f, 1}, {1.8f, 0.3f, 1.6f, 1}, {0.4f, 0.08f, 0.45f, 1}, 0.03f, 4, 10, 0.4f}, plain);
}
MaterialPtr RetroMaterials::Rail() { return ThemeMaterials::Glow("Retro_Rail", {3.2f, 2.0f, 0.25f, 1}); }
// The counts 150 and 15 belong to the tile's size: 6000 / 150 = 40 and 600 / 15 = 40, which keeps
// the cells square. If kRetroGroundLength changes, the 15 has to change with it.
MaterialPtr RetroMaterials::Floor(bool plain) {
    // Lines every 40 units across a 6000-wide, 600-long tile.
    return ThemeMaterials::Track("Retro_Floor", Colors{{0.025f, 0.0f, 0.05f, 1}, {0, 0, 0, 1}, {1.7f, 0.25f, 1.5f, 1}, 0.0f, 150, 15, 0.5f}, plain);
}
// The direction need not have length 1 to be read as an angle: y 0.17 against z 1 puts the sun's
// centre about 9.6 degrees above the horizon, straight along +z.
MaterialPtr RetroMaterials::Sky() {
    // A big sun sinking into the horizon ahead, banded on its lower half.
    return SunSkyMaterial("Retro_Sky", {.horizon = {0.9f, 0.26f, 0.45f, 1},
                                        .zenith = {0.12f, 0.02f, 0.26f, 1},
                                        .ground = {0.12f, 0.02f, 0.16f, 1},
                                        .sunDirection = {0.0f, 0.17f, 1.0f, 0},
                                        .sunSize = 0.2f,
                                        .sunTop = {1.05f, 0.9f, 0.2f, 1},
                                        .sunBottom = {1.0f, 0.2f, 0.5f, 1},
                                        .sunGlow = {0.3f, 0.06f, 0.18f, 1},
                                        .sunStripes = 9,
                                        .starDensity = 0.02f,
                                        .starBrightness = 1.2f});
}
MaterialPtr RetroMaterials::PalmSilhouette() {
    return ThemeMaterials::Solid("Retro_Palm", {0.015f, 0.005f, 0.03f, 1}, {0.01f, 0.0f, 0.02f, 1}, 0.1f);
}
MaterialPtr RetroMaterials::PalmRim() { return ThemeMaterials::Glow("Retro_PalmRim", {1.4f, 0.2f, 0.9f, 1}); }
MaterialPtr RetroMaterials::CityBody() {
    return ThemeMaterials::Cached("Retro_CityBody", [] {
        auto m = ThemeMaterials::Of("standard", "Retro_CityBody");
        // Both colours are nearly black; the faint emission keeps a trace of violet on faces that
        // get no light.
        m->SetColor("_Color", {0.02f, 0.005f, 0.05f, 1});
        m->SetColor("_EmissionColor", {0.03f, 0.005f, 0.06f, 1});
        ThemeMaterials::OwnFog(*m, kFarFogStart, kFarFogEnd);
        return m;
    });
}
// Uses the same fog range as CityBody, so that the lines and the solids they outline fade
// together. With different ranges the lines would outlast the buildings or vanish before them.
MaterialPtr RetroMaterials::CityLines() {
    return ThemeMaterials::Cached("Retro_CityLines", [] {
        auto m = ThemeMaterials::Of("glow", "Retro_CityLines");
        m->SetColor("_Color", {0.3f, 2.2f, 3.0f, 1});
        ThemeMaterials::OwnFog(*m, kFarFogStart, kFarFogEnd);
        return m;
    });
}

// ---- Retro_2: the night ---------------------------------------------------------------------------

MaterialPtr RetroMaterials::NightRoad(bool plain) {
    return ThemeMaterials::Track("Retro2_Road", Colors{{0.015f, 0.025f, 0.08f, 1}, {0.3f, 2.6f, 3.4f, 1}, {0.7f, 0.1f, 0.8f, 1}, 0.05f, 6, 20, 0.8f}, plain);
}
MaterialPtr RetroMaterials::NightShoulder(bool plain) {
    return ThemeMaterials::Track("Retro2_Shoulder", Colors{{0.01f, 0.015f, 0.05f, 1}, {0.2f, 1.4f, 2.0f, 1}, {0.4f, 0.08f, 0.5f, 1}, 0.03f, 4, 10, 0.4f}, plain);
}
MaterialPtr RetroMaterials::NightRail() { return ThemeMaterials::Glow("Retro2_Rail", {3.0f, 0.3f, 2.6f, 1}); }
// Has the same counts as Floor, 150 and 15, so a tile of the same size shows the same 40-unit
// cells by night.
MaterialPtr RetroMaterials::NightFloor(bool plain) {
    return ThemeMaterials::Track("Retro2_Floor", Colors{{0.005f, 0.01f, 0.035f, 1}, {0, 0, 0, 1}, {0.15f, 1.1f, 1.6f, 1}, 0.0f, 150, 15, 0.5f}, plain);
}
MaterialPtr RetroMaterials::NightSky() {
    // A small pale moon up to the right, a sky full of stars.
    return SunSkyMaterial("Retro2_Sky", {.horizon = {0.16f, 0.05f, 0.3f, 1},
                                         .zenith = {0.0f, 0.005f, 0.03f, 1},
                                         .ground = {0.01f, 0.01f, 0.04f, 1},
                                         .sunDirection = {0.3f, 0.2f, 1.0f, 0},
                                         .sunSize = 0.075f,
                                         .sunTop = {1.5f, 1.55f, 1.7f, 1},
                                         .sunBottom = {0.9f, 1.0f, 1.3f, 1},
                                         .sunGlow = {0.2f, 0.3f, 0.6f, 1},
                                         .starDensity = 0.09f,
                                         .starBrightness = 2.6f});
}
MaterialPtr RetroMaterials::NightPalmSilhouette() {
    return ThemeMaterials::Solid("Retro2_Palm", {0.01f, 0.012f, 0.03f, 1}, {0.0f, 0.004f, 0.015f, 1}, 0.2f);
}
MaterialPtr RetroMaterials::NightPalmRim() { return ThemeMaterials::Glow("Retro2_PalmRim", {0.25f, 1.6f, 2.2f, 1}); }
// Passes false for plain at every quality, because the grid is the net itself and dropping it
// would leave just the dark body.
MaterialPtr RetroMaterials::Mountains() {
    // A dark body under a glowing net: lines around the range and across its length.
    return ThemeMaterials::Track("Retro2_Mountains", Colors{{0.01f, 0.01f, 0.04f, 1}, {0, 0, 0, 1}, {2.4f, 0.3f, 2.2f, 1}, 0.0f, 1, 1, 0.2f}, false);
}
MaterialPtr RetroMaterials::FarRange() {
    // One grid line on every face edge: a wireframe, fading out over its own, longer fog.
    auto m = ThemeMaterials::Track("Retro2_FarRange", Colors{{0.02f, 0.01f, 0.06f, 1}, {0, 0, 0, 1}, {0.3f, 1.4f, 2.2f, 1}, 0.0f, 1, 1, 0.0f}, false);
    // This runs on each call, not inside a Cached builder as for the city, but it sets the same
    // two constants every time.
    ThemeMaterials::OwnFog(*m, kFarFogStart, kFarFogEnd);
    return m;
}

} // namespace Korvane::Content
