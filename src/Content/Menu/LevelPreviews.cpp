#include "Content/Menu/LevelPreviews.h"

#include "Content/Levels/LevelKit.h"
#include "Content/Materials/ThemeMaterials.h"
#include "Content/Menu/Showroom.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"
#include "Content/Templates/TemplateParts.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <array>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kHorizonY = 0.25f; // the road's vanishing point, a little above the screen's middle
constexpr float kLineWidth = 0.07f;

// Lines facing the room (-z), just in front of the panel.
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
}

} // namespace

void BuildLevelPreviews(Engine::Transform& row, float spacing) {
    // In the theme list's order, as the levels screen offers them.
    std::vector<const BuiltLevelTheme*> built;
    for (const ThemeInfo& theme : Themes())
        if (const BuiltLevelTheme* b = FindBuiltLevelTheme(theme.name)) built.push_back(b);
    if (built.empty()) return;
    const float first = -0.5f * spacing * float(built.size() - 1);
    for (std::size_t i = 0; i < built.size(); ++i) BuildScreen(row, *built[i], first + spacing * float(i));
}

} // namespace Korvane::Content
