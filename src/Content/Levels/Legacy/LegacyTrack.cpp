#include "Content/Levels/Legacy/LegacyTrack.h"

#include "Content/Levels/Legacy/LegacyMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"

namespace Korvane::Content {
namespace {

constexpr glm::vec4 kVoid{0.04f, 0.085f, 0.015f, 1}; // the horizon and the fog: a green-black void

// A road strip from x0 to x1 with bevelled edges that carry the edge light.
StripProfile Road(const char* name, float x0, float x1) {
    return {name,
            {{x0, -0.7f}, {x0 + 0.5f, 0.0f}, {x1 - 0.5f, 0.0f}, {x1, -0.7f}},
            {0.0f, 0.06f, 0.94f, 1.0f},
            LegacyMaterials::Road,
            StripProfile::EdgeGlow{{0.3f, 0.9f, 0.07f}, {0.9f, 2.3f, 0.3f}, 10.0f}};
}

// The car's lanes are at -14, 0 and 14: one strip under each with the void between them, and a thin
// white line floating beside the road on each side.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        Road("Left", -19.5f, -8.5f),
        Road("Center", -6.0f, 6.0f),
        Road("Right", 8.5f, 19.5f),
        RailStrip("L0", -24.0f, 0.8f, 0.5f, [](bool) { return LegacyMaterials::Line(); }),
        RailStrip("L1", 24.0f, 0.8f, 0.5f, [](bool) { return LegacyMaterials::Line(); }),
    };
    return strips;
}

} // namespace

void RegisterLegacySegmentTemplates() { RegisterStripTemplates("Legacy", Strips()); }

std::vector<LevelStrip> BuildLegacyTrack() { return BuildStrips("Legacy", Strips()); }

Engine::Camera& BuildLegacyLook() {
    return BuildThemeLook({.sky = LegacyMaterials::Sky(kVoid),
                           .fogColor = kVoid,
                           .fogStartDistance = 150.0f,
                           .fogEndDistance = 1300.0f,
                           .ambientLight = {0.1f, 0.16f, 0.07f, 1},
                           .lightDirection = {0.3f, -1.0f, 0.6f},
                           .lightColor = {0.55f, 0.7f, 0.4f, 1}});
}

} // namespace Korvane::Content
