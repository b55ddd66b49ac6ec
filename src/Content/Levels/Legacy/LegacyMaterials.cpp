/*
 * Supplies the Legacy theme's surfaces as shared materials, one static call for each. Calls that
 * fit a common kind of surface go to a ThemeMaterials builder with this theme's colours; terrain,
 * arcs and waves need shaders of their own and go through Own, which creates the material and lets
 * a callback set its properties. The name string tells cached materials apart, so each material
 * needs a different one.
 */
#include "Content/Levels/Legacy/LegacyMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Content {
namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;

// A material of one of the theme's own shaders, made once.
MaterialPtr Own(const char* shader, const char* name, const std::function<void(Engine::Material&)>& set) {
    // The factory is for the first request of a name: the shader lookup and `set` happen then, and
    // later callers share the finished object. It captures the arguments by reference, so it has
    // to run before Own returns.
    return ThemeMaterials::Cached(name, [&] {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
        set(*m);
        return m;
    });
}

} // namespace

MaterialPtr LegacyMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Legacy_Road",
                                 {.base = {0.004f, 0.01f, 0.006f, 1},
                                  .edge = {1.1f, 3.2f, 0.25f, 1}, // chartreuse: the scene's brightest line
                                  .grid = {0.08f, 0.22f, 0.02f, 1},
                                  .edgeWidth = 0.04f,
                                  .gridLinesU = 4,
                                  .gridLinesV = 20,
                                  .glossiness = 0.8f},
                                 plain);
}

MaterialPtr LegacyMaterials::Line() { return ThemeMaterials::Glow("Legacy_Line", {1.1f, 1.3f, 1.2f, 1}); }

MaterialPtr LegacyMaterials::Terrain(float bottomHeight) {
    return Own("tetra", "Legacy_Terrain", [bottomHeight](Engine::Material& m) {
        m.SetColor("_Color", {0.016f, 0.03f, 0.01f, 1});
        m.SetColor("_TopColor", {0.45f, 1.2f, 0.1f, 1});
        m.SetColor("_EdgeColor", {0.5f, 1.0f, 0.2f, 1});
        // BuildTetraChunk passes kLegacySpikeTipHeight here, so the value is the height of the
        // spike tips, -140, whatever the property's name suggests.
        m.SetFloat("_BottomHei", bottomHeight);
    });
}

MaterialPtr LegacyMaterials::Sky(glm::vec4 horizon) {
    // The horizon is a parameter because BuildLegacyLook gives the fog the same colour; distant
    // road then fades into the sky without a visible seam.
    return ThemeMaterials::Sky("Legacy_Sky", {.horizon = horizon,
                                              .zenith = {0.0f, 0.004f, 0.002f, 1},
                                              .nebula = {0.13f, 0.3f, 0.03f, 1},
                                              .nebulaAxis = {0.1f, 0.9f, 0.35f, 0},
                                              .starDensity = 0.025f,
                                              .starBrightness = 1.6f});
}

MaterialPtr LegacyMaterials::RingGreen() { return ThemeMaterials::Glow("Legacy_Ring_Green", {1.0f, 3.0f, 0.2f, 1}); }

MaterialPtr LegacyMaterials::RingWhite() { return ThemeMaterials::Glow("Legacy_Ring_White", {2.4f, 2.7f, 2.5f, 1}); }

MaterialPtr LegacyMaterials::Arcs() {
    return Own("waveflow", "Legacy_Arcs", [](Engine::Material& m) {
        m.SetColor("_Color", {0.22f, 0.6f, 0.05f, 1});
        // Paler as well as brighter than the base colour: red is 0.73 of green here against 0.37
        // above, so it reads closer to white.
        m.SetColor("_PeakColor", {1.9f, 2.6f, 1.4f, 1});
    });
}

MaterialPtr LegacyMaterials::Waves() {
    return Own("waves", "Legacy_Waves", [](Engine::Material& m) {
        m.SetColor("_Color", {0.014f, 0.03f, 0.008f, 1});
        m.SetColor("_GridColor", {0.3f, 0.8f, 0.06f, 1});
    });
}

MaterialPtr LegacyMaterials::Orb() {
    return ThemeMaterials::Solid("Legacy_Orb", {0.5f, 0.55f, 0.52f, 1}, {1.4f, 1.6f, 1.45f, 1}, 0.9f);
}

MaterialPtr LegacyMaterials::Snow() { return ThemeMaterials::Particles("Legacy_Snow", {0.9f, 1.0f, 0.92f, 0.8f}); }

} // namespace Korvane::Content
