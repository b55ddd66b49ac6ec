/*
 * Describes the track's cross-section and the scene's look as data for the shared strip and look
 * builders. One list of strip profiles serves both the template registration at start-up and the
 * track built with each scene, so the two cannot drift apart.
 */
#include "Content/Levels/New_Kyoto/New_KyotoTrack.h"

#include "Content/Levels/New_Kyoto/New_KyotoMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"

namespace Korvane::Content {
namespace {

const std::vector<StripProfile>& Strips() {
    // The order is a contract: the kit hands strips to the logic's slots by index, so moving an
    // entry gives the logic the wrong strip. In a profile, each point pairs with the value at the
    // same index of the second list, which runs from 0 to 1 across the strip.
    static const std::vector<StripProfile> strips = {
        // Wet asphalt with lane dashes between three lanes and cyan edge lights.
        {"Center",
         {{-17.0f, -0.5f}, {-16.4f, 0.15f}, {-15.8f, 0.0f}, {15.8f, 0.0f}, {16.4f, 0.15f}, {17.0f, -0.5f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         New_KyotoMaterials::Road,
         StripProfile::EdgeGlow{{0.1f, 1.6f, 2.0f}, {0.6f, 3.4f, 4.2f}, 10.0f}},
        // Pavements a kerb above the road, edged in red-pink.
        {"Left", {{-36.0f, 0.7f}, {-19.0f, 0.7f}}, {0.0f, 1.0f}, New_KyotoMaterials::SideStrip, std::nullopt},
        {"Right", {{19.0f, 0.7f}, {36.0f, 0.7f}}, {0.0f, 1.0f}, New_KyotoMaterials::SideStrip, std::nullopt},
        RailStrip("L0", -38.5f, 2.4f, 0.7f, [](bool) { return New_KyotoMaterials::NeonCyan(); }),
        RailStrip("L1", 38.5f, 2.4f, 0.7f, [](bool) { return New_KyotoMaterials::NeonCyan(); }),
    };
    return strips;
}

} // namespace

// The prefix and the list must match those in BuildNew_KyotoTrack.
void RegisterNew_KyotoSegmentTemplates() { RegisterStripTemplates("New_Kyoto", Strips()); }

std::vector<LevelStrip> BuildNew_KyotoTrack() { return BuildStrips("New_Kyoto", Strips()); }

Engine::Camera& BuildNew_KyotoLook() {
    // The fog colour equals the sky in kNew_KyotoPreview and lies close to the sky material's
    // horizon, so the far street fades into the sky without a visible edge.
    return BuildThemeLook({.sky = New_KyotoMaterials::Sky(),
                           .fogColor = {0.13f, 0.03f, 0.08f, 1},
                           .fogStartDistance = 90.0f,
                           .fogEndDistance = 1300.0f,
                           .ambientLight = {0.1f, 0.06f, 0.12f, 1},
                           .lightDirection = {-0.3f, -1.0f, 0.4f},
                           .lightColor = {0.55f, 0.35f, 0.6f, 1}});
}

} // namespace Korvane::Content
