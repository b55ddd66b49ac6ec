/*
 * Turns fixed colours and numbers into the Colorful theme's materials: each method passes a name
 * and its settings to a ThemeMaterials helper or to SunSkyMaterial and returns the shared pointer
 * it gets back. No method relies on another, and the only data kept here is Toy's constant colour
 * table. Where a method takes `plain`, it either hands the flag on or picks the name and a setting
 * from it.
 */
#include "Content/Levels/Colorful/ColorfulMaterials.h"

#include "Content/Materials/SunSkyMaterial.h"
#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

#include <array>
#include <string>

namespace Korvane::Content {

using MaterialPtr = ColorfulMaterials::MaterialPtr;

// The settings are filled by position, so swapping two fields of the same type in the struct would
// still compile and quietly mix up the values here and in Strip.
MaterialPtr ColorfulMaterials::Road(bool plain) {
    return ThemeMaterials::Track(
        "Colorful_Road", {{0.2f, 0.14f, 0.5f, 1}, {1.3f, 1.3f, 1.3f, 1}, {0.9f, 0.45f, 0.8f, 1}, 0.04f, 4, 20, 0.5f}, plain);
}

MaterialPtr ColorfulMaterials::Strip(bool plain) {
    return ThemeMaterials::Track(
        "Colorful_Strip", {{1.0f, 0.55f, 0.62f, 1}, {1.2f, 1.2f, 1.2f, 1}, {1.0f, 0.9f, 0.4f, 1}, 0.08f, 0, 30, 0.3f}, plain);
}

MaterialPtr ColorfulMaterials::Line() {
    return ThemeMaterials::Solid("Colorful_Line", {1.0f, 0.85f, 0.2f, 1}, {0.5f, 0.35f, 0.0f, 1}, 0.6f);
}

MaterialPtr ColorfulMaterials::Ground(bool plain) {
    // The two variants differ in a value set inside the builder, so each goes by a name of its
    // own.
    return ThemeMaterials::Cached(plain ? "Colorful_Ground_Plain" : "Colorful_Ground", [plain] {
        auto m = ThemeMaterials::Of("checker", "Colorful_Ground");
        m->SetColor("_ColorA", {0.62f, 0.9f, 0.78f, 1}); // mint
        m->SetColor("_ColorB", {1.0f, 0.8f, 0.86f, 1});  // pink
        m->SetColor("_ColorC", {0.7f, 0.8f, 1.0f, 1});   // sky blue
        m->SetColor("_ColorD", {1.0f, 0.93f, 0.66f, 1}); // butter
        m->SetColor("_SeamColor", {1, 1, 1, 1});
        // Cells of 50 units on a 6000-wide, 400-long tile.
        m->SetFloat("_CellsU", 120);
        m->SetFloat("_CellsV", plain ? 4 : 8);
        return m;
    });
}

MaterialPtr ColorfulMaterials::Sky() {
    // A clear blue day with white puffs and a small warm sun high up.
    return SunSkyMaterial("Colorful_Sky", {.horizon = {0.96f, 0.86f, 0.96f, 1},
                                           .zenith = {0.32f, 0.58f, 1.0f, 1},
                                           .ground = {0.85f, 0.95f, 0.9f, 1},
                                           .sunDirection = {-0.35f, 0.5f, 1.0f, 0},
                                           .sunSize = 0.07f,
                                           .sunTop = {1.6f, 1.5f, 1.1f, 1},
                                           .sunBottom = {1.6f, 1.3f, 0.9f, 1},
                                           .sunGlow = {0.35f, 0.3f, 0.15f, 1},
                                           .cloudAmount = 0.45f});
}

MaterialPtr ColorfulMaterials::Toy(int index) {
    static const std::array<glm::vec4, kToyColors> colors = {{
        {1.0f, 0.3f, 0.45f, 1},  // cherry
        {1.0f, 0.7f, 0.1f, 1},   // tangerine
        {0.25f, 0.8f, 0.45f, 1}, // leaf
        {0.25f, 0.55f, 1.0f, 1}, // cobalt
        {0.7f, 0.35f, 1.0f, 1},  // violet
    }};
    // In C++ the remainder takes the sign of the left operand, so adding the count and wrapping
    // again brings negative indices into range: -1 stays -1, then becomes 4, violet; 7 becomes 2,
    // leaf.
    const int i = ((index % kToyColors) + kToyColors) % kToyColors;
    const glm::vec4 color = colors[std::size_t(i)];
    // The name carries the wrapped index, so 2 and 7 both ask for Colorful_Toy2. The scaling
    // covers all four components, so the third argument has an alpha of 0.25.
    return ThemeMaterials::Solid("Colorful_Toy" + std::to_string(i), color, color * 0.25f, 0.8f);
}

MaterialPtr ColorfulMaterials::Bubbles() {
    return ThemeMaterials::Cached("Colorful_Bubbles", [] { return ThemeMaterials::Of("bubble", "Colorful_Bubbles"); });
}

} // namespace Korvane::Content
