/*
 * Supplies the materials of the gems, pillars, end wall and burst. Each accessor keeps its
 * material in a function-local static, so shaders are looked up on the first request and not at
 * program start, and later calls return the same object. A change made through a returned pointer
 * therefore shows on everything that uses that material.
 */
#include "Content/Materials/ContentMaterials.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Content {
namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;

// For solid surfaces, which take an emission colour and gloss besides their base colour.
MaterialPtr Standard(const char* name, glm::vec4 color, glm::vec4 emission, float gloss) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("standard"), name);
    m->SetColor("_Color", color);
    m->SetColor("_EmissionColor", emission);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

// For shaders that need nothing but a colour, here "glow" and "particle".
MaterialPtr Shaded(const char* shader, const char* name, glm::vec4 color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
    m->SetColor("_Color", color);
    return m;
}

} // namespace

// Each made on first use, then shared.
MaterialPtr ContentMaterials::Gem() {
    // The emission goes well above 1 while the base colour stays dim, so the gem's brightness
    // comes mostly from its own light.
    static const MaterialPtr m = Standard("Crystal_Gem", {0.1f, 0.45f, 0.55f, 1}, {0.5f, 2.2f, 2.6f, 1}, 0.95f);
    return m;
}

MaterialPtr ContentMaterials::GemHalo() {
    static const MaterialPtr m = Shaded("glow", "Crystal_Halo", {0.5f, 2.0f, 2.6f, 1});
    return m;
}

MaterialPtr ContentMaterials::PillarBody() {
    static const MaterialPtr m = Standard("Pillar_Body", {0.045f, 0.035f, 0.04f, 1}, {0.02f, 0.004f, 0.0f, 1}, 0.55f);
    return m;
}

MaterialPtr ContentMaterials::PillarWarning() {
    static const MaterialPtr m = Shaded("glow", "Pillar_Warning", {3.2f, 0.8f, 0.08f, 1});
    return m;
}

MaterialPtr ContentMaterials::WallBody() {
    static const MaterialPtr m = Standard("EndWall_Body", {0.025f, 0.02f, 0.06f, 1}, {0.015f, 0.008f, 0.04f, 1}, 0.6f);
    return m;
}

MaterialPtr ContentMaterials::WallLines() {
    static const MaterialPtr m = Shaded("glow", "EndWall_Lines", {2.6f, 0.3f, 2.4f, 1});
    return m;
}

MaterialPtr ContentMaterials::Burst() {
    static const MaterialPtr m = Shaded("particle", "Crystal_Burst", {1.0f, 2.4f, 3.0f, 1});
    return m;
}

} // namespace Korvane::Content
