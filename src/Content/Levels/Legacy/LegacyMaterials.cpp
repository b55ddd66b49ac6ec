#include "Content/Levels/Legacy/LegacyMaterials.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace Korvane::Content {
namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;

MaterialPtr Cached(const std::string& name, const std::function<MaterialPtr()>& make) {
    static std::map<std::string, MaterialPtr> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, make()).first;
    return it->second;
}

MaterialPtr Make(const char* shader, const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
}

MaterialPtr Glow(const std::string& name, glm::vec4 color) {
    return Cached(name, [&] {
        auto m = Make("glow", name);
        m->SetColor("_Color", color);
        return m;
    });
}

} // namespace

MaterialPtr LegacyMaterials::Road(bool plain) {
    return Cached(plain ? "Legacy_Road_Plain" : "Legacy_Road", [plain] {
        auto m = Make("track", "Legacy_Road");
        m->SetColor("_Color", {0.004f, 0.01f, 0.006f, 1});
        m->SetColor("_EdgeColor", {1.1f, 3.2f, 0.25f, 1}); // acid green: the scene's brightest line
        m->SetColor("_GridColor", {0.08f, 0.22f, 0.02f, 1});
        m->SetFloat("_EdgeWidth", 0.04f);
        m->SetFloat("_GridLinesU", plain ? 0.0f : 4.0f);
        m->SetFloat("_GridLinesV", plain ? 0.0f : 20.0f);
        m->SetFloat("_Glossiness", 0.8f);
        return m;
    });
}

MaterialPtr LegacyMaterials::Line() { return Glow("Legacy_Line", {1.1f, 1.3f, 1.2f, 1}); }

MaterialPtr LegacyMaterials::Terrain(float bottomHeight) {
    return Cached("Legacy_Terrain", [bottomHeight] {
        auto m = Make("tetra", "Legacy_Terrain");
        m->SetColor("_Color", {0.016f, 0.03f, 0.01f, 1});
        m->SetColor("_TopColor", {0.45f, 1.2f, 0.1f, 1});
        m->SetColor("_EdgeColor", {0.5f, 1.0f, 0.2f, 1});
        m->SetFloat("_BottomHei", bottomHeight);
        return m;
    });
}

MaterialPtr LegacyMaterials::Sky() {
    return Cached("Legacy_Sky", [] {
        auto m = Make("sky", "Legacy_Sky");
        m->SetColor("_HorizonColor", {0.04f, 0.085f, 0.015f, 1});
        m->SetColor("_ZenithColor", {0.0f, 0.004f, 0.002f, 1});
        m->SetColor("_NebulaColor", {0.13f, 0.3f, 0.03f, 1});
        m->SetVector("_NebulaAxis", {0.1f, 0.9f, 0.35f, 0});
        m->SetFloat("_StarDensity", 0.025f);
        m->SetFloat("_StarBrightness", 1.6f);
        return m;
    });
}

MaterialPtr LegacyMaterials::RingGreen() { return Glow("Legacy_Ring_Green", {1.0f, 3.0f, 0.2f, 1}); }

MaterialPtr LegacyMaterials::RingWhite() { return Glow("Legacy_Ring_White", {2.4f, 2.7f, 2.5f, 1}); }

MaterialPtr LegacyMaterials::Arcs() {
    return Cached("Legacy_Arcs", [] {
        auto m = Make("waveflow", "Legacy_Arcs");
        m->SetColor("_Color", {0.22f, 0.6f, 0.05f, 1});
        m->SetColor("_PeakColor", {1.9f, 2.6f, 1.4f, 1});
        return m;
    });
}

MaterialPtr LegacyMaterials::Waves() {
    return Cached("Legacy_Waves", [] {
        auto m = Make("waves", "Legacy_Waves");
        m->SetColor("_Color", {0.014f, 0.03f, 0.008f, 1});
        m->SetColor("_GridColor", {0.3f, 0.8f, 0.06f, 1});
        return m;
    });
}

MaterialPtr LegacyMaterials::Sphere() {
    return Cached("Legacy_Sphere", [] {
        auto m = Make("standard", "Legacy_Sphere");
        m->SetColor("_Color", {0.5f, 0.55f, 0.52f, 1});
        m->SetColor("_EmissionColor", {1.4f, 1.6f, 1.45f, 1});
        m->SetFloat("_Glossiness", 0.9f);
        return m;
    });
}

MaterialPtr LegacyMaterials::Snow() {
    return Cached("Legacy_Snow", [] {
        auto m = Make("particle", "Legacy_Snow");
        m->SetColor("_Color", {0.9f, 1.0f, 0.92f, 0.8f});
        return m;
    });
}

} // namespace Korvane::Content
