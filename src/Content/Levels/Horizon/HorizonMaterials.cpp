/*
 * Builds the Horizon theme's materials through the ThemeMaterials helpers, each under its own
 * name. Road and sea are Track materials with a plain variant, the two line colours are Glow
 * materials, and the sky sets its shader's colours and sun direction inside a Cached lambda. The
 * line materials serve both the track's rails and the arks.
 */
#include "Content/Levels/Horizon/HorizonMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
using MaterialPtr = ThemeMaterials::MaterialPtr;

// The edge colour also stands in kHorizonPreview.edge, so keep the two equal.
MaterialPtr HorizonMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Horizon_Road",
                                {.base = {0.05f, 0.018f, 0.085f, 1},
                                 .edge = {3.2f, 1.6f, 0.9f, 1},
                                 .grid = {0.5f, 0.07f, 0.3f, 1},
                                 .edgeWidth = 0.04f,
                                 .gridLinesU = 6,
                                 .gridLinesV = 20,
                                 .glossiness = 0.85f}, // catches the sunset along the horizon
                                plain);
}

MaterialPtr HorizonMaterials::Sea(bool plain) {
    // No edge colour or width is given, so both stay at the TrackColors defaults.
    return ThemeMaterials::Track("Horizon_Sea",
                                {.base = {0.05f, 0.015f, 0.09f, 1},
                                 .grid = {1.1f, 0.3f, 0.55f, 1}, // wave crests across the travel
                                 .gridLinesV = 70,
                                 .glossiness = 0.9f},
                                plain);
}

// Used by the two inner rails and by the arks' rings; a new colour here shows on both.
MaterialPtr HorizonMaterials::LinePeach() { return ThemeMaterials::Glow("Horizon_Line_Peach", {3.0f, 1.45f, 0.75f, 1}); }

// Used by the outer rails and the arks' cores, and repeated as the accent of kHorizonPreview.
MaterialPtr HorizonMaterials::LinePink() { return ThemeMaterials::Glow("Horizon_Line_Pink", {3.2f, 0.35f, 1.4f, 1}); }

MaterialPtr HorizonMaterials::Sky() {
    return ThemeMaterials::Cached("Horizon_Sky", [] {
        auto m = ThemeMaterials::Make("sky_sunset", "Horizon_Sky");
        m->SetColor("_HorizonColor", {0.78f, 0.3f, 0.1f, 1});
        m->SetColor("_MidColor", {0.55f, 0.1f, 0.3f, 1});
        m->SetColor("_ZenithColor", {0.1f, 0.03f, 0.22f, 1});
        m->SetColor("_SunColor", {2.4f, 1.2f, 0.55f, 1});
        // Points along +z with a rise of 0.035, about 2 degrees above the horizon.
        m->SetVector("_SunDir", {0.0f, 0.035f, 1.0f, 0}); // low ahead, half set into the sea
        m->SetColor("_SeaColor", {0.07f, 0.02f, 0.12f, 1});
        m->SetColor("_CloudColor", {0.42f, 0.1f, 0.3f, 1});
        return m;
    });
}

} // namespace Korvane::Content
