#include "Content/Levels/Vega/VegaMaterials.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace Korvane::Content {
namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;

// Made once on first use, then shared by every renderer that draws the strip.
MaterialPtr Cached(const std::string& name, const std::function<MaterialPtr()>& make) {
    static std::map<std::string, MaterialPtr> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, make()).first;
    return it->second;
}

MaterialPtr Track(const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find("track"), name);
}

MaterialPtr Glow(const std::string& name, glm::vec4 color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("glow"), name);
    m->SetColor("_Color", color);
    return m;
}

void DropGrid(Engine::Material& m) {
    m.SetFloat("_GridLinesU", 0);
    m.SetFloat("_GridLinesV", 0);
}

} // namespace

MaterialPtr VegaMaterials::Road(bool plain) {
    return Cached(plain ? "Vega_Road_Plain" : "Vega_Road", [plain] {
        auto m = Track("Vega_Road");
        m->SetColor("_Color", {0.035f, 0.03f, 0.08f, 1});
        m->SetColor("_EdgeColor", {1.1f, 2.9f, 3.5f, 1}); // white-cyan: the brightest line of the scene
        m->SetColor("_GridColor", {0.05f, 0.22f, 0.42f, 1});
        m->SetFloat("_EdgeWidth", 0.045f); // the outer slope and the rim

        m->SetFloat("_GridLinesU", 8);
        m->SetFloat("_GridLinesV", 24);
        m->SetFloat("_Glossiness", 0.7f);
        if (plain) DropGrid(*m);
        return m;
    });
}

MaterialPtr VegaMaterials::RailCyan() {
    return Cached("Vega_Rail_Cyan", [] { return Glow("Vega_Rail_Cyan", {0.2f, 1.8f, 2.6f, 1}); });
}

MaterialPtr VegaMaterials::RailMagenta() {
    return Cached("Vega_Rail_Magenta", [] { return Glow("Vega_Rail_Magenta", {3.0f, 0.35f, 2.6f, 1}); });
}

MaterialPtr VegaMaterials::Wing(bool plain) {
    return Cached(plain ? "Vega_Wing_Plain" : "Vega_Wing", [plain] {
        auto m = Track("Vega_Wing");
        m->SetColor("_Color", {0.02f, 0.015f, 0.05f, 1});
        m->SetColor("_EdgeColor", {1.4f, 0.15f, 1.3f, 1});
        m->SetColor("_GridColor", {0.28f, 0.05f, 0.3f, 1});
        m->SetFloat("_EdgeWidth", 0.025f);
        m->SetFloat("_GridLinesU", 5);
        m->SetFloat("_GridLinesV", 12);
        m->SetFloat("_Glossiness", 0.3f);
        if (plain) DropGrid(*m);
        return m;
    });
}

MaterialPtr VegaMaterials::Floor(bool plain) {
    return Cached(plain ? "Vega_Floor_Plain" : "Vega_Floor", [plain] {
        auto m = Track("Vega_Floor");
        m->SetColor("_Color", {0.01f, 0.008f, 0.025f, 1});
        m->SetColor("_EdgeColor", {0, 0, 0, 1});
        m->SetColor("_GridColor", {0.5f, 0.08f, 0.65f, 1});
        m->SetFloat("_EdgeWidth", 0.0f);
        m->SetFloat("_GridLinesU", 60); // every 20 units across the floor
        m->SetFloat("_GridLinesV", 12);
        m->SetFloat("_Glossiness", 0.0f);
        if (plain) DropGrid(*m);
        return m;
    });
}

MaterialPtr VegaMaterials::Sky() {
    return Cached("Vega_Sky", [] {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("sky"), "Vega_Sky");
        m->SetColor("_HorizonColor", {0.11f, 0.05f, 0.26f, 1});
        m->SetColor("_ZenithColor", {0.004f, 0.003f, 0.015f, 1});
        m->SetColor("_NebulaColor", {0.42f, 0.12f, 0.55f, 1});
        m->SetVector("_NebulaAxis", {0.25f, 0.55f, 0.8f, 0});
        m->SetFloat("_StarDensity", 0.05f);
        m->SetFloat("_StarBrightness", 2.5f);
        return m;
    });
}

MaterialPtr VegaMaterials::Obelisk() {
    return Cached("Vega_Obelisk", [] {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("standard"), "Vega_Obelisk");
        m->SetColor("_Color", {0.03f, 0.025f, 0.07f, 1});
        m->SetColor("_EmissionColor", {0.012f, 0.008f, 0.035f, 1});
        m->SetFloat("_Glossiness", 0.85f);
        return m;
    });
}

} // namespace Korvane::Content
