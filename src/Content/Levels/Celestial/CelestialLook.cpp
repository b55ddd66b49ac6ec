/*
 * Gives the Celestial level its materials, track strips, sky, fog and light. One strip list feeds
 * both the segment templates and the strips built for the track, so names and order agree. One sky
 * function feeds both the camera look and the slow turn added to the scene's camera. The two
 * public glow materials also serve the tunnel scenery.
 */
#include "Content/Levels/Celestial/CelestialLook.h"

#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Content/Materials/ThemeMaterials.h"
#include "Effects/SkyBandTurn.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"

namespace Korvane::Content {
namespace {

// Serves as both the sky's horizon and the fog colour, which must match for the road to fade out
// without a seam. kPreview in the header repeats this value by hand, as it does the road's edge
// and the violet glow.
constexpr glm::vec4 kHorizon{0.02f, 0.05f, 0.2f, 1}; // deep indigo-blue: the far track sinks into it

std::shared_ptr<Engine::Material> Road(bool plain) {
    return ThemeMaterials::Track("Celestial_Road",
                                 {.base = {0.02f, 0.02f, 0.07f, 1},
                                  .edge = {3.0f, 2.3f, 0.9f, 1}, // white-gold
                                  .grid = {0.16f, 0.12f, 0.04f, 1},
                                  .edgeWidth = 0.03f,
                                  .gridLinesU = 2,
                                  .gridLinesV = 10,
                                  .glossiness = 0.85f},
                                 plain);
}

const std::vector<StripProfile>& Strips() {
    // Built once, on first use. The road's contour runs left to right with one u per point; the
    // flat from -15.4 to 15.4 gets u 0.06 to 0.94, leaving 0.06 at each side for the raised edge.
    // The rails ignore the flag, having one material either way.
    static const std::vector<StripProfile> strips = {
        {"Center",
         {{-16.4f, -0.5f}, {-15.8f, 0.12f}, {-15.4f, 0.0f}, {15.4f, 0.0f}, {15.8f, 0.12f}, {16.4f, -0.5f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         Road,
         StripProfile::EdgeGlow{{1.4f, 1.05f, 0.4f}, {3.6f, 2.8f, 1.2f}, 4.0f}}, // calm: a slow swell
        RailStrip("L0", -20.0f, 0.4f, 0.35f, [](bool) { return CelestialLook::Gold(); }),
        RailStrip("L1", 20.0f, 0.4f, 0.35f, [](bool) { return CelestialLook::Gold(); }),
        RailStrip("L2", -25.0f, 1.6f, 0.35f, [](bool) { return CelestialLook::PaleViolet(); }),
        RailStrip("L3", 25.0f, 1.6f, 0.35f, [](bool) { return CelestialLook::PaleViolet(); }),
    };
    return strips;
}

std::shared_ptr<Engine::Material> Sky() {
    return ThemeMaterials::Sky("Celestial_Sky", {.horizon = kHorizon,
                                                 .zenith = {0.002f, 0.005f, 0.025f, 1},
                                                 .nebula = {0.62f, 0.5f, 0.32f, 1}, // the galaxy band, old gold
                                                 .nebulaAxis = {0.7f, 0.6f, -0.3f, 0},
                                                 .starDensity = 0.018f,
                                                 .starBrightness = 5.0f});
}

} // namespace

std::shared_ptr<Engine::Material> CelestialLook::Gold() {
    return ThemeMaterials::Glow("Celestial_Gold", {2.6f, 1.85f, 0.6f, 1});
}

std::shared_ptr<Engine::Material> CelestialLook::PaleViolet() {
    return ThemeMaterials::Glow("Celestial_PaleViolet", {1.3f, 1.0f, 2.4f, 1});
}

void CelestialLook::TurnTheGalaxy(LevelScene& scene) {
    auto& turn = scene.camera.gameObject().AddComponent<Effects::SkyBandTurn>();
    // The turn can show only if this is the material BuildLook gave the sky, so both get it from
    // Sky().
    turn.sky = Sky();
    // A full turn takes 360 / 0.5 = 720 seconds, or twelve minutes.
    turn.degreesPerSecond = 0.5f;
}

void CelestialLook::RegisterSegmentTemplates() { RegisterStripTemplates("Celestial", Strips()); }

// Takes the same prefix and list as RegisterSegmentTemplates; change both together.
std::vector<LevelStrip> CelestialLook::BuildTrack() { return BuildStrips("Celestial", Strips()); }

Engine::Camera& CelestialLook::BuildLook() {
    return BuildThemeLook({.sky = Sky(),
                           .fogColor = kHorizon,
                           .fogStartDistance = 150.0f,
                           .fogEndDistance = 1700.0f,
                           .ambientLight = {0.1f, 0.1f, 0.24f, 1},
                           .lightDirection = {0.3f, -1.0f, 0.5f},
                           .lightColor = {0.75f, 0.7f, 0.95f, 1}});
}

} // namespace Korvane::Content
