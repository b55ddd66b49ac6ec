/*
 * Supplies the materials for the Seeker road, glowing lines, dark solids, horizon and sky, each
 * under a name of its own. Most are a single call to a ThemeMaterials helper with this theme's
 * colours; the sky is put together property by property from the sky_scan shader.
 */
#include "Content/Levels/Seeker/SeekerMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Content {
using MaterialPtr = std::shared_ptr<Engine::Material>;

MaterialPtr SeekerMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Seeker_Road",
                                  {.base = {0.01f, 0.012f, 0.025f, 1},
                                   .edge = {0.3f, 2.2f, 4.0f, 1},
                                   .grid = {0.07f, 0.24f, 0.36f, 1},
                                   .edgeWidth = 0.035f,
                                   .gridLinesU = 16,
                                   .gridLinesV = 40,
                                   .glossiness = 0.8f},
                                  plain);
}

// Ark frames, cages, tile rims and the companion's rings all use this material, so a change here
// touches all four. Each passes its own pair of colours to Glow.
MaterialPtr SeekerMaterials::LineBlue() { return ThemeMaterials::Glow("Seeker_LineBlue", {0.1f, 1.8f, 3.2f, 1}); }

// The ark's corner brackets and the companion's core have no glow reaction, so they show this
// colour as it stands.
MaterialPtr SeekerMaterials::LineWhite() { return ThemeMaterials::Glow("Seeker_LineWhite", {2.4f, 2.7f, 3.2f, 1}); }

MaterialPtr SeekerMaterials::Dark() {
    return ThemeMaterials::Solid("Seeker_Dark", {0.02f, 0.025f, 0.05f, 1}, {0.004f, 0.01f, 0.04f, 1}, 0.9f);
}

MaterialPtr SeekerMaterials::Horizon() { return ThemeMaterials::Glow("Seeker_Horizon", {0.05f, 0.5f, 0.9f, 1}); }

MaterialPtr SeekerMaterials::Sky() {
    // The shader lookup and the property setup stay inside the callback, leaving it to Cached to
    // run them.
    return ThemeMaterials::Cached("Seeker_Sky", [] {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("sky_scan"), "Seeker_Sky");
        m->SetColor("_HorizonColor", {0.01f, 0.03f, 0.09f, 1});
        m->SetColor("_ZenithColor", {0.0f, 0.0f, 0.005f, 1});
        m->SetColor("_GridColor", {0.03f, 0.09f, 0.3f, 1});
        m->SetColor("_BeamColor", {0.35f, 0.8f, 2.6f, 1});
        m->SetFloat("_GridLines", 9);
        m->SetFloat("_BeamCount", 5);
        m->SetFloat("_BeamSpeed", 0.05f);
        m->SetFloat("_StarDensity", 0.03f);
        m->SetFloat("_StarBrightness", 1.6f);
        return m;
    });
}

} // namespace Korvane::Content
