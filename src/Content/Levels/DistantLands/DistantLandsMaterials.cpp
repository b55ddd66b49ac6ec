/*
 * Defines the DistantLands materials as named parameter sets for the ThemeMaterials helpers.
 * Several colours are repeated by hand in the theme's track files, in the fog, the light and the
 * gallery preview, so a change here usually needs its twin changed there.
 */
#include "Content/Levels/DistantLands/DistantLandsMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
using MaterialPtr = ThemeMaterials::MaterialPtr;

MaterialPtr DistantLandsMaterials::Road(bool plain) {
    // Settings left out of the list keep the struct's defaults. The edge colour is the same as
    // `edge` in kDistantLandsPreview.
    return ThemeMaterials::Track("DistantLands_Road",
                                {.base = {0.085f, 0.055f, 0.045f, 1},
                                 .edge = {2.6f, 1.35f, 0.3f, 1},
                                 .grid = {0.04f, 0.3f, 0.28f, 1},
                                 .edgeWidth = 0.045f,
                                 .gridLinesV = 24,
                                 .glossiness = 0.25f},
                                plain);
}

MaterialPtr DistantLandsMaterials::Shoulder(bool plain) {
    return ThemeMaterials::Track("DistantLands_Shoulder",
                                {.base = {0.5f, 0.32f, 0.19f, 1},
                                 .edge = {0.9f, 0.55f, 0.25f, 1},
                                 .grid = {0.16f, 0.09f, 0.05f, 1},
                                 .edgeWidth = 0.03f,
                                 .gridLinesV = 10,
                                 .glossiness = 0.05f},
                                plain);
}

// The same colour as `accent` in kDistantLandsPreview.
MaterialPtr DistantLandsMaterials::GuideLine() { return ThemeMaterials::Glow("DistantLands_GuideLine", {0.25f, 2.4f, 2.1f, 1}); }

// White, because the sand's shades are written per vertex by DuneTile.
MaterialPtr DistantLandsMaterials::Sand() { return ThemeMaterials::Solid("DistantLands_Sand", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.05f); }

MaterialPtr DistantLandsMaterials::Stone() { return ThemeMaterials::Solid("DistantLands_Stone", {0.5f, 0.32f, 0.22f, 1}, {0, 0, 0, 1}, 0.1f); }

// Lies between the two turquoises that BuildGate gives to the inlays' Glow.
MaterialPtr DistantLandsMaterials::Inlay() { return ThemeMaterials::Glow("DistantLands_Inlay", {0.2f, 2.2f, 2.0f, 1}); }

MaterialPtr DistantLandsMaterials::Sky() {
    return ThemeMaterials::Cached("DistantLands_Sky", [] {
        auto m = ThemeMaterials::Make("sky_dawn", "DistantLands_Sky");
        // Equal to the fog colour in BuildDistantLandsLook, so distant ground fades into the
        // horizon without a visible border.
        m->SetColor("_HorizonColor", {0.8f, 0.42f, 0.18f, 1});
        m->SetColor("_ZenithColor", {0.03f, 0.2f, 0.36f, 1});
        m->SetColor("_SunColor", {1.2f, 0.8f, 0.45f, 1});
        // Points towards the sun, while lightDirection in BuildDistantLandsLook points away from
        // it: x and z have opposite signs there. Turn both together, or the dunes will be lit from
        // a side where no sun stands.
        m->SetVector("_SunDir", {-0.38f, 0.12f, 0.92f, 0});
        m->SetColor("_MesaColor", {0.3f, 0.14f, 0.12f, 1});
        m->SetColor("_MesaLitColor", {0.85f, 0.4f, 0.16f, 1});
        m->SetColor("_SandColor", {0.62f, 0.38f, 0.2f, 1});
        return m;
    });
}

} // namespace Korvane::Content
