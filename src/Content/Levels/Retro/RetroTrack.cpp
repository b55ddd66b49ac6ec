/*
 * Defines one road cross-section and dresses it in two palettes, sunset and night. Strips turns a
 * Palette into five strip profiles, and each theme passes the same name and profiles to both
 * RegisterStripTemplates and BuildStrips, so the templates and the built track agree. The sky,
 * haze and light of each theme are set apart from the strips, in its ThemeLook.
 */
#include "Content/Levels/Retro/RetroTrack.h"

#include "Content/Levels/Retro/RetroMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"

namespace Korvane::Content {
namespace {

struct Palette {
    StripProfile::MaterialFor road, shoulder;
    std::function<std::shared_ptr<Engine::Material>()> rail;
    glm::vec3 edgeCalm, edgeLoud;
};

// Left shoulder, the road, right shoulder and two rails, in the level logic's order.
std::vector<StripProfile> Strips(const Palette& p) {
    // Strip materials are asked for with a bool that the rail materials do not take, so the lambda
    // drops it. It copies p.rail, which leaves the returned profile independent of the palette.
    auto rail = [&](const char* name, float x) {
        return RailStrip(name, x, 0.7f, 0.9f, [material = p.rail](bool) { return material(); });
    };
    // Points are x and y across the track. The road is flat from -15.6 to 15.6, rises to 0.25 at
    // ±16.2 and drops to -0.8 at ±17; its flat part takes 0.06 to 0.94 of the texture width,
    // leaving 6% for each kerb. The rails at ±21 stand over the shoulders, which begin at ±19.5.
    return {
        {"Left", {{-36.0f, -1.8f}, {-19.5f, -0.6f}}, {0, 1}, p.shoulder},
        {"Center",
         {{-17.0f, -0.8f}, {-16.2f, 0.25f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.2f, 0.25f}, {17.0f, -0.8f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         p.road,
         StripProfile::EdgeGlow{p.edgeCalm, p.edgeLoud, 10.0f}},
        {"Right", {{19.5f, -0.6f}, {36.0f, -1.8f}}, {0, 1}, p.shoulder},
        rail("Line0", -21.0f),
        rail("Line1", 21.0f),
    };
}

const Palette& Sunset() {
    static const Palette p{RetroMaterials::Road, RetroMaterials::Shoulder, RetroMaterials::Rail, {1.6f, 0.2f, 1.1f},
                           {3.6f, 0.6f, 2.6f}};
    return p;
}

const Palette& Night() {
    static const Palette p{RetroMaterials::NightRoad, RetroMaterials::NightShoulder, RetroMaterials::NightRail,
                           {0.15f, 1.3f, 1.7f}, {0.6f, 3.0f, 3.8f}};
    return p;
}

ThemeLook SunsetLook() {
    // The sun ahead lights the road from the front: the palms stand dark against it.
    return {RetroMaterials::Sky(), {0.42f, 0.08f, 0.32f, 1}, 150.0f, 2400.0f, {0.28f, 0.12f, 0.3f, 1},
            {0.0f, -0.35f, -1.0f}, {1.0f, 0.55f, 0.5f, 1}};
}

// The light vector is the way the rays travel: -0.25 in x sends them towards the left shoulder's
// side, so they arrive from the right.
ThemeLook NightLook() {
    // The moonlight comes from ahead and a little to the right, where the moon hangs.
    return {RetroMaterials::NightSky(), {0.13f, 0.04f, 0.26f, 1}, 120.0f, 2000.0f, {0.07f, 0.08f, 0.18f, 1},
            {-0.25f, -0.32f, -1.0f}, {0.5f, 0.6f, 0.95f, 1}};
}

} // namespace

void RegisterRetroSegmentTemplates() { RegisterStripTemplates("Retro", Strips(Sunset())); }
std::vector<LevelStrip> BuildRetroTrack() { return BuildStrips("Retro", Strips(Sunset())); }
Engine::Camera& BuildRetroLook() { return BuildThemeLook(SunsetLook()); }

void RegisterRetro_2SegmentTemplates() { RegisterStripTemplates("Retro_2", Strips(Night())); }
std::vector<LevelStrip> BuildRetro_2Track() { return BuildStrips("Retro_2", Strips(Night())); }
Engine::Camera& BuildRetro_2Look() { return BuildThemeLook(NightLook()); }

} // namespace Korvane::Content
