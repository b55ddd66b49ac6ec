/*
 * Defines the look of each surface in the theme as a named material with fixed colours. The road
 * and side strips go through the track preset, neon and windows through the glow preset, and
 * facades and the gate through the solid one; the sky sets up its own shader. The track profiles
 * and the scenery templates call these functions when they need a material.
 */
#include "Content/Levels/New_Kyoto/New_KyotoMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Content {
using MaterialPtr = std::shared_ptr<Engine::Material>;

// The track profile takes this function itself as its material source, so the bool parameter is
// part of the contract. The edge colour equals the edge of kNew_KyotoPreview; change both
// together, or the gallery shows another road.
MaterialPtr New_KyotoMaterials::Road(bool plain) {
    // Wet asphalt: near black and very glossy, cyan edges, white lane dashes.
    return ThemeMaterials::Track("New_Kyoto_Road",
                                  {.base = {0.012f, 0.014f, 0.02f, 1},
                                   .edge = {0.2f, 2.6f, 3.0f, 1},
                                   .grid = {0.12f, 0.13f, 0.15f, 1},
                                   .edgeWidth = 0.035f,
                                   .gridLinesU = 3,
                                   .gridLinesV = 12,
                                   .glossiness = 0.95f},
                                  plain);
}

// Shared by the left and right strips, so one change alters both sides.
MaterialPtr New_KyotoMaterials::SideStrip(bool plain) {
    return ThemeMaterials::Track("New_Kyoto_Side",
                                  {.base = {0.02f, 0.01f, 0.02f, 1},
                                   .edge = {3.2f, 0.2f, 0.6f, 1},
                                   .grid = {0.35f, 0.05f, 0.18f, 1},
                                   .edgeWidth = 0.08f,
                                   .gridLinesU = 2,
                                   .gridLinesV = 20,
                                   .glossiness = 0.9f},
                                  plain);
}

// Used by the two rail lines and by the tower's bands.
MaterialPtr New_KyotoMaterials::NeonCyan() { return ThemeMaterials::Glow("New_Kyoto_NeonCyan", {0.15f, 2.6f, 3.2f, 1}); }

// Used by the slab's signs and the gate; the same colour is the accent in kNew_KyotoPreview.
MaterialPtr New_KyotoMaterials::NeonPink() { return ThemeMaterials::Glow("New_Kyoto_NeonPink", {3.4f, 0.25f, 0.7f, 1}); }

// The strongest channel is 1.1, against 3.2 and 3.4 for the neon, so the windows stay dimmer than
// the signs.
MaterialPtr New_KyotoMaterials::Windows() { return ThemeMaterials::Glow("New_Kyoto_Windows", {1.1f, 0.85f, 0.6f, 1}); }

MaterialPtr New_KyotoMaterials::Facade() {
    return ThemeMaterials::Solid("New_Kyoto_Facade", {0.05f, 0.055f, 0.07f, 1}, {0.006f, 0.005f, 0.012f, 1}, 0.85f);
}

MaterialPtr New_KyotoMaterials::GateBody() {
    return ThemeMaterials::Solid("New_Kyoto_Gate", {0.25f, 0.02f, 0.05f, 1}, {0.06f, 0.0f, 0.015f, 1}, 0.7f);
}

MaterialPtr New_KyotoMaterials::Sky() {
    return ThemeMaterials::Cached("New_Kyoto_Sky", [] {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("sky_rain"), "New_Kyoto_Sky");
        // Properties are addressed by string, so the compiler does not catch a name that differs
        // from the shader's. The horizon is much brighter than the zenith (0.16 against 0.005 in
        // red), which makes the sky look lit from below.
        m->SetColor("_HorizonColor", {0.16f, 0.03f, 0.09f, 1});
        m->SetColor("_ZenithColor", {0.005f, 0.008f, 0.02f, 1});
        m->SetColor("_CloudColor", {0.45f, 0.08f, 0.25f, 1});
        m->SetColor("_RainColor", {0.25f, 0.45f, 0.55f, 1});
        m->SetFloat("_RainColumns", 900);
        m->SetFloat("_RainSpeed", 1.6f);
        return m;
    });
}

} // namespace Korvane::Content
