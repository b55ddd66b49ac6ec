/*
 * Builds the themes' materials and hands them out as shared pointers. The builders for track,
 * glow, particles, solids and sky each pass a name and a lambda to one cache, which runs the
 * lambda only when the name is new; the lambda gets a bare material from a named shader and fills
 * in its properties. All of them share that one set of names, so a name belongs to a single look.
 */
#include "Content/Materials/ThemeMaterials.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"

#include <map>

namespace Korvane::Content {

ThemeMaterials::MaterialPtr ThemeMaterials::Cached(const std::string& name, const std::function<MaterialPtr()>& make) {
    static std::map<std::string, MaterialPtr> cache;
    auto it = cache.find(name);
    // The name alone decides a hit: a second call with the same name but other colours returns the
    // first material unchanged. The map keeps its own pointer, so a material outlives its
    // renderers.
    if (it == cache.end()) it = cache.emplace(name, make()).first;
    return it->second;
}

ThemeMaterials::MaterialPtr ThemeMaterials::Make(const char* shader, const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
}

ThemeMaterials::MaterialPtr ThemeMaterials::Track(const std::string& name, const TrackColors& colors, bool plain) {
    // The plain variant needs its own key: "Road" and "Road_Plain" are two materials, while both
    // carry the name "Road" themselves.
    return Cached(plain ? name + "_Plain" : name, [&] {
        // Without gloss or edge lines (wide floors) their terms are left out of the shader altogether.
        const bool matte = colors.glossiness <= 0.0f && colors.edgeWidth <= 0.0f;
        // Both values must be zero or less for the matte shader: glossiness 0 with edge width 0.02
        // still takes "track".
        auto m = Of(matte ? "track_matte" : "track", name);
        m->SetColor("_Color", colors.base);
        m->SetColor("_EdgeColor", colors.edge);
        m->SetColor("_GridColor", colors.grid);
        m->SetFloat("_EdgeWidth", colors.edgeWidth);
        m->SetFloat("_GridLinesU", plain ? 0 : colors.gridLinesU);
        m->SetFloat("_GridLinesV", plain ? 0 : colors.gridLinesV);
        m->SetFloat("_Glossiness", colors.glossiness);
        return m;
    });
}

ThemeMaterials::MaterialPtr ThemeMaterials::Glow(const std::string& name, glm::vec4 color) {
    // Capturing by reference works because the lambda runs, if at all, before Cached returns.
    return Cached(name, [&] {
        auto m = Of("glow", name);
        m->SetColor("_Color", color);
        return m;
    });
}

ThemeMaterials::MaterialPtr ThemeMaterials::Particles(const std::string& name, glm::vec4 color) {
    return Cached(name, [&] {
        auto m = Of("particle", name);
        m->SetColor("_Color", color);
        return m;
    });
}

ThemeMaterials::MaterialPtr ThemeMaterials::Solid(const std::string& name, glm::vec4 color, glm::vec4 emission,
                                                  float glossiness) {
    return Cached(name, [&] {
        auto m = Of("standard", name);
        m->SetColor("_Color", color);
        m->SetColor("_EmissionColor", emission);
        m->SetFloat("_Glossiness", glossiness);
        return m;
    });
}

ThemeMaterials::MaterialPtr ThemeMaterials::Sky(const std::string& name, const SkyColors& colors) {
    return Cached(name, [&] {
        auto m = Of("sky", name);
        m->SetColor("_HorizonColor", colors.horizon);
        m->SetColor("_ZenithColor", colors.zenith);
        m->SetColor("_NebulaColor", colors.nebula);
        m->SetVector("_NebulaAxis", colors.nebulaAxis);
        m->SetFloat("_StarDensity", colors.starDensity);
        m->SetFloat("_StarBrightness", colors.starBrightness);
        return m;
    });
}

ThemeMaterials::MaterialPtr ThemeMaterials::Of(const char* shader, const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
}

// Changes the material in place, so with a cached one every renderer sharing it gets this fog.
void ThemeMaterials::OwnFog(Engine::Material& m, float start, float end) {
    // The material's value wins over the scene's global one.
    m.SetVector("_FogParams", Engine::RenderSettings::FogParameters(start, end, true));
}

} // namespace Korvane::Content
