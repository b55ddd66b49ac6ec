/*
 * Describes the Station track as five strips and derives both the segment templates and the
 * scene's strip objects from that single list. Theme prefix and strip names form the template
 * names, so the two functions must stay in step. The look function sets the light, fog and sky
 * independently of the strips.
 */
#include "Content/Levels/Station/StationTrack.h"

#include "Content/Levels/Station/StationMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"

namespace Korvane::Content {
namespace {

// The position in this list is the index the level logic sees. Across the track, the road rim ends
// at 17, the rails are centred at 20 and the walkways begin at 23, so each rail runs in the middle
// of a gap of 6.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = {
        // A steel deck plate with a raised white-lit lip and orange hazard dashes.
        {"Center",
         {{-17.0f, -1.0f}, {-16.4f, 0.35f}, {-15.8f, 0.0f}, {15.8f, 0.0f}, {16.4f, 0.35f}, {17.0f, -1.0f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         StationMaterials::Road,
         StripProfile::EdgeGlow{{1.5f, 1.25f, 0.85f}, {3.4f, 2.8f, 1.9f}, 8.0f}},
        RailStrip("L0", -20.0f, 1.2f, 0.8f, [](bool) { return StationMaterials::Warning(); }),
        RailStrip("L1", 20.0f, 1.2f, 0.8f, [](bool) { return StationMaterials::Warning(); }),
        // Walkways a step below the road on either side.
        {"D0", {{-42.0f, -2.5f}, {-23.0f, -2.5f}}, {0.0f, 1.0f}, StationMaterials::Walkway, std::nullopt},
        {"D1", {{23.0f, -2.5f}, {42.0f, -2.5f}}, {0.0f, 1.0f}, StationMaterials::Walkway, std::nullopt},
    };
    return strips;
}

} // namespace

void RegisterStationSegmentTemplates() { RegisterStripTemplates("Station", Strips()); }

std::vector<LevelStrip> BuildStationTrack() { return BuildStrips("Station", Strips()); }

Engine::Camera& BuildStationLook() {
    return BuildThemeLook({.sky = StationMaterials::Sky(),
                           .fogColor = {0.035f, 0.032f, 0.028f, 1},
                           .fogStartDistance = 160.0f,
                           .fogEndDistance = 1400.0f,
                           .ambientLight = {0.26f, 0.25f, 0.23f, 1},
                           .lightDirection = {0.15f, -1.0f, 0.25f},
                           .lightColor = {0.9f, 0.85f, 0.78f, 1}});
}

} // namespace Korvane::Content
