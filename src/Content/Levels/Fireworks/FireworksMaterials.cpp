/*
 * Builds the materials of the Fireworks theme, each under its own name, through the ThemeMaterials
 * helpers. The road and both kerbs go through Track and hand plain on to it, while the bulb line,
 * arc bulbs and sky give Cached a lambda that makes the material and sets its shader properties.
 * The track strips, the arc templates and the look builder fetch their materials from here.
 */
#include "Content/Levels/Fireworks/FireworksMaterials.h"

#include "Content/Materials/ThemeMaterials.h"
#include "Engine/Render/Material.h"

namespace Korvane::Content {
namespace {
using MaterialPtr = ThemeMaterials::MaterialPtr;

// The two kerbs share every setting but the edge colour, so a change here alters both sides alike.
ThemeMaterials::TrackColors Kerb(glm::vec4 edge) {
    return {.base = {0.025f, 0.025f, 0.07f, 1},
            .edge = edge,
            .grid = {0.16f, 0.1f, 0.22f, 1},
            .edgeWidth = 0.035f,
            .gridLinesV = 14,
            .glossiness = 0.5f};
}
} // namespace

// The edge colour is repeated in kFireworksPreview.edge; change both together, or the gallery
// screen stops matching the road.
MaterialPtr FireworksMaterials::Road(bool plain) {
    return ThemeMaterials::Track("Fireworks_Road",
                                {.base = {0.02f, 0.025f, 0.07f, 1},
                                 .edge = {3.0f, 2.3f, 1.4f, 1}, // warm white: the bulbs' light
                                 .grid = {0.22f, 0.14f, 0.06f, 1},
                                 .edgeWidth = 0.045f,
                                 .gridLinesV = 24,
                                 .glossiness = 0.75f},
                                plain);
}

MaterialPtr FireworksMaterials::KerbLeft(bool plain) {
    return ThemeMaterials::Track("Fireworks_KerbLeft", Kerb({1.8f, 0.2f, 0.25f, 1}), plain);
}

MaterialPtr FireworksMaterials::KerbRight(bool plain) {
    return ThemeMaterials::Track("Fireworks_KerbRight", Kerb({0.25f, 0.5f, 2.0f, 1}), plain);
}

MaterialPtr FireworksMaterials::BulbLine() {
    return ThemeMaterials::Cached("Fireworks_BulbLine", [] {
        auto m = ThemeMaterials::Make("bulbs", "Fireworks_BulbLine");
        m->SetFloat("_BulbsPerUnitV", 480); // a bulb every few units along a segment
        return m;
    });
}

MaterialPtr FireworksMaterials::ArcFrame() {
    return ThemeMaterials::Solid("Fireworks_ArcFrame", {0.06f, 0.06f, 0.09f, 1}, {0.01f, 0.01f, 0.02f, 1}, 0.6f);
}

MaterialPtr FireworksMaterials::ArcBulbs() {
    return ThemeMaterials::Cached("Fireworks_ArcBulbs", [] {
        auto m = ThemeMaterials::Make("unlit", "Fireworks_ArcBulbs");
        // Equal channels brighten without shifting the hue: a warm white bulb of (1.0, 0.82, 0.55)
        // becomes about (2.2, 1.8, 1.21).
        m->SetColor("_Color", {2.2f, 2.2f, 2.2f, 1}); // times each bulb's colour
        return m;
    });
}

MaterialPtr FireworksMaterials::Burst() {
    // White leaves the hue to each particle system's startColor, so one material serves all the
    // fireworks.
    return ThemeMaterials::Particles("Fireworks_Burst", {1, 1, 1, 1}); // each firework has its own colour
}

MaterialPtr FireworksMaterials::Sky() {
    return ThemeMaterials::Cached("Fireworks_Sky", [] {
        auto m = ThemeMaterials::Make("sky_city", "Fireworks_Sky");
        m->SetColor("_ZenithColor", {0.006f, 0.01f, 0.045f, 1});
        // The same value stands in kFireworksPreview.sky, so the two need to change together.
        m->SetColor("_HazeColor", {0.16f, 0.07f, 0.13f, 1});
        m->SetColor("_CityColor", {0.012f, 0.012f, 0.03f, 1});
        m->SetColor("_WindowColor", {1.0f, 0.72f, 0.36f, 1});
        m->SetColor("_BurstColor", {1.0f, 1.0f, 1.0f, 1});
        m->SetFloat("_StarDensity", 0.02f);
        return m;
    });
}

} // namespace Korvane::Content
