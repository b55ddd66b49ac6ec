/*
 * Puts together the Colorful level: a road with raised edges, a sloping strip and a tube on each
 * side, bubble streams, a bright look and scenery. One cached strip list serves both template
 * registration and strip building, so names and order agree. The bubbles hang on the road's
 * profile as an extra that works on a segment object. The callbacks go to the level kit in one
 * call, including the one that links the logic to the scene's spline builder.
 */
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"
#include "Content/Levels/Colorful/ColorfulMaterials.h"
#include "Content/Registration.h"
#include "Content/Levels/Colorful/ColorfulSceneryTemplates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/ColorfulContentCreator.h"
#include "LevelModules/OffsettedSplineBuilder.h"
#include "Logic/Colorful_LevelLogic.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Korvane::Content {
namespace {

// Road, strips, tubes and bubbles are placed from this: the raised edge ends at 20.4, the strips
// start at 20.6 and the tubes are centred at 22.5.
constexpr float kRoadHalfWidth = 19.0f;

// Soap bubbles rising along both edges of the road; the level logic stretches each stream along
// its segment when the segment is made.
void AddBubbleStreams(Engine::GameObject& segment) {
    const std::array<glm::vec4, 2> colors = {glm::vec4(1.0f, 0.55f, 0.8f, 0.9f), glm::vec4(0.45f, 0.85f, 1.0f, 0.9f)};
    for (int side = 0; side < 2; ++side) {
        auto& go = Engine::GameObject::Create(side == 0 ? "BubblesLeft" : "BubblesRight");
        // Parented without keeping the world pose, so the position below is relative to the
        // segment.
        go.transform().SetParent(&segment.transform(), false);
        go.transform().SetLocalPosition({side == 0 ? -kRoadHalfWidth : kRoadHalfWidth, 0.5f, 0.0f});
        auto& bubbles = go.AddComponent<Engine::ParticleSystem>();
        bubbles.shape = Engine::ParticleShape::Ray;
        bubbles.startSpeed = 5.0f;
        bubbles.randomDirection = 0.25f;
        bubbles.startLifetime = 3.0f;
        bubbles.startSize = 2.2f;
        bubbles.startColor = colors[std::size_t(side)];
        // 14 a second for 3 seconds keeps about 42 alive, under the cap of 60; above 20 a second
        // the cap would hold bubbles back.
        bubbles.rateOverTime = 14.0f;
        bubbles.maxParticles = 60;
        bubbles.gravity = {0.0f, 1.5f, 0.0f}; // they float up
        bubbles.SetSharedMaterial(ColorfulMaterials::Bubbles());
    }
}

// A round tube lying along the track.
StripProfile Tube(const char* name, float x) {
    constexpr int kSides = 8;
    constexpr float r = 0.9f, y = 1.2f;
    StripProfile strip{name, {}, {}, [](bool) { return ColorfulMaterials::Line(); }};
    // Runs to kSides inclusive: nine points for eight sides, the last on top of the first but with
    // u 1 instead of 0, which closes the tube.
    for (int k = 0; k <= kSides; ++k) {
        const float a = glm::two_pi<float>() * float(k) / float(kSides);
        // Minus cos starts at the left and goes over the top, the way the road's contour runs: L1,
        // at x 22.5, goes from (21.6, 1.2) to (22.5, 2.1) at k = 2.
        strip.contour.emplace_back(x - r * std::cos(a), y + r * std::sin(a));
        strip.uv_x.push_back(float(k) / float(kSides));
    }
    return strip;
}

// Left strip, the road, right strip and two tubes, in the level logic's set-up order.
const std::vector<StripProfile>& Strips() {
    static const std::vector<StripProfile> strips = [] {
        const float w = kRoadHalfWidth;
        StripProfile road{"Center",
                        {{-w - 1.4f, -0.8f}, {-w - 0.6f, 0.25f}, {-w, 0.0f}, {w, 0.0f}, {w + 0.6f, 0.25f}, {w + 1.4f, -0.8f}},
                        {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
                        ColorfulMaterials::Road,
                        StripProfile::EdgeGlow{{1.1f, 1.1f, 1.1f}, {1.9f, 1.7f, 1.9f}, 10.0f}};
        // Set before the list is made, as the list takes a copy of road.
        road.extras = AddBubbleStreams;
        return std::vector<StripProfile>{
            {"Left", {{-40.0f, -1.5f}, {-w - 1.6f, -0.5f}}, {0, 1}, ColorfulMaterials::Strip},
            road,
            {"Right", {{w + 1.6f, -0.5f}, {40.0f, -1.5f}}, {0, 1}, ColorfulMaterials::Strip},
            Tube("L0", -w - 3.5f),
            Tube("L1", w + 3.5f),
        };
    }();
    return strips;
}

ThemeLook Look() {
    // Filled by position, so the values must follow ThemeLook's field order: sky, fog colour, fog
    // start and end, ambient light, light direction, light colour.
    ThemeLook look{ColorfulMaterials::Sky(), {0.8f, 0.86f, 1.0f, 1}, 800.0f, 4000.0f, {0.62f, 0.6f, 0.66f, 1},
                   {0.35f, -1.0f, 0.5f},      {1.0f, 0.96f, 0.9f, 1}};
    look.bloomIntensity = 0.35f; // a bright day: only the whitest edges flare
    return look;
}

} // namespace

void RegisterColorfulLevel() {
    RegisterLevelTheme<Logic::Colorful_LevelLogic, LevelModules::ColorfulContentCreator>({
        .name = "Colorful",
        .registerTemplates = [] {
            RegisterStripTemplates("Colorful", Strips());
            RegisterColorfulSceneryTemplates();
        },
        .look = []() -> Engine::Camera& { return BuildThemeLook(Look()); },
        .strips = [] { return BuildStrips("Colorful", Strips()); },
        .scenery = SetColorfulScenery,
        // The scene's offset builder is the one the logic hands the envelope to.
        .wireLogic = [](Logic::Colorful_LevelLogic& logic, LevelScene& scene) {
            // A cast to a reference throws std::bad_cast when the scene's builder is of another
            // type, so a mismatch stops here rather than leaving a null pointer.
            logic.trackPointsCreator = &dynamic_cast<LevelModules::OffsettedSplineBuilder&>(scene.builder);
        },
    });
}

} // namespace Korvane::Content
