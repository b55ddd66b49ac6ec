#include "Content/Menu/LevelPreviews.h"

#include "Content/Interface/InterfaceArt.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Materials/ThemeMaterials.h"
#include "Content/Menu/Showroom.h"
#include "Content/Menu/StoreItems.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"
#include "Content/Templates/TemplateParts.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "UI/LevelPreviewScreen.h"

#include <array>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kHorizonY = 0.25f; // the road's vanishing point, a little above the screen's middle
constexpr float kLineWidth = 0.07f;

// Lines facing the room (-z, the row is turned to face it), just in front of the panel.
MeshUtils::MeshData_f Lines(const std::vector<std::array<glm::vec3, 2>>& lines) {
    MeshSketch sketch;
    for (const auto& [a, b] : lines) {
        const std::array<glm::vec3, 2> points{a, b};
        const glm::vec3 across = glm::normalize(glm::cross(b - a, glm::vec3(0, 0, -1)));
        const std::array<glm::vec3, 2> sides{across, across};
        sketch.AddRibbon(points, sides, kLineWidth, false);
    }
    return sketch.Build();
}

// A picture quad of `half` size facing the room (-z), uv the unit square.
MeshUtils::MeshData_f Picture(glm::vec2 half, float z) {
    MeshUtils::MeshData_f md;
    md.vertices = std::vector<glm::vec3>{{half.x, -half.y, z}, {-half.x, -half.y, z}, {-half.x, half.y, z}, {half.x, half.y, z}};
    md.normals = std::vector<glm::vec3>(4, glm::vec3(0, 0, -1));
    md.uv = std::vector<glm::vec2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
    return md;
}

std::shared_ptr<Engine::Material> Unlit(const std::string& name, const std::shared_ptr<Engine::Texture>& texture) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"), name);
    m->SetTexture("_MainTex", texture);
    m->SetColor("_Color", glm::vec4(1.0f));
    return m;
}

void BuildScreen(Engine::Transform& row, const BuiltLevelTheme& theme, float x) {
    auto& screen = Engine::GameObject::Create("Preview_" + theme.name);
    screen.transform().SetParent(&row, false);
    screen.transform().SetLocalPosition({x, 0.0f, 0.0f});
    const glm::vec2 half = Showroom::kScreenSize * 0.5f;

    LowPolyMesh panel;
    panel.Box({0, 0, 0.06f}, {half.x, half.y, 0.05f});
    TemplateParts::MeshChild(screen, "Panel", TemplateParts::ToMesh(panel.ToMeshData(), "Preview_Panel"),
                             ThemeMaterials::Solid("Preview_Sky_" + theme.name, {0.01f, 0.01f, 0.01f, 1}, theme.preview.sky,
                                                   0.2f));
    constexpr float z = -0.01f;
    const float bottom = -half.y + 0.05f;
    const auto road = Lines({{glm::vec3(-0.45f * half.x, bottom, z), glm::vec3(-0.03f, kHorizonY, z)},
                             {glm::vec3(0.45f * half.x, bottom, z), glm::vec3(0.03f, kHorizonY, z)}});
    TemplateParts::MeshChild(screen, "Road", TemplateParts::ToMesh(road, "Preview_Road"),
                             ThemeMaterials::Glow("Preview_Edge_" + theme.name, theme.preview.edge));
    const auto accent = Lines({{glm::vec3(-half.x + 0.1f, kHorizonY, z), glm::vec3(half.x - 0.1f, kHorizonY, z)},
                               {glm::vec3(-half.x, half.y, z), glm::vec3(half.x, half.y, z)}});
    TemplateParts::MeshChild(screen, "Accent", TemplateParts::ToMesh(accent, "Preview_Accent"),
                             ThemeMaterials::Glow("Preview_Accent_" + theme.name, theme.preview.accent));

    // In front of the drawing: the picture of the level once it is cached, and the lock.
    auto& picture = TemplateParts::MeshChild(screen, "Picture", TemplateParts::ToMesh(Picture(half, -0.03f), "Preview_Picture"),
                                             Unlit("Preview_Picture_" + theme.name, Engine::Texture::White()));
    picture.SetActive(false);
    // Locked: a dark veil over the whole screen and the lock on it.
    auto& locked = Engine::GameObject::Create("Locked");
    locked.transform().SetParent(&screen.transform(), false);
    auto veil = Unlit("Preview_Veil", Engine::Texture::White());
    veil->SetColor("_Color", {0.0f, 0.0f, 0.02f, 0.7f});
    veil->state.blend = Engine::BlendMode::Alpha;
    veil->state.zWrite = false;
    veil->state.renderQueue = 3000;
    TemplateParts::MeshChild(locked, "Veil", TemplateParts::ToMesh(Picture(half + 0.02f, -0.05f), "Preview_Veil"), veil);
    TemplateParts::MeshChild(locked, "Lock", TemplateParts::ToMesh(Picture({0.6f, 0.6f}, -0.07f), "Preview_Lock"),
                             Unlit("Preview_Lock", InterfaceArt::Lock()));
    auto& view = screen.AddComponent<UI::LevelPreviewScreen>();
    view.theme = theme.name;
    view.priceItem = LevelPriceItem(theme.name);
    view.picture = picture.GetComponent<Engine::MeshRenderer>();
    view.lockMark = &locked;
}

} // namespace

void BuildLevelPreviews(Engine::Transform& row, float spacing) {
    // The gallery slides its row by spacing × index, so a negative spacing (its own) brings the
    // next theme in from the right.
    const auto themes = LevelGalleryThemes();
    for (std::size_t i = 0; i < themes.size(); ++i)
        BuildScreen(row, *FindBuiltLevelTheme(themes[i]), -spacing * static_cast<float>(i));
}

} // namespace Korvane::Content
