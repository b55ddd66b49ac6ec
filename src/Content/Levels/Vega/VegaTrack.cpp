#include "Content/Levels/Vega/VegaTrack.h"

#include "Content/Levels/Vega/VegaMaterials.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumColorReaction.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/GaussianBlur.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegment.h"
#include "LevelModules/TrackSegmentCreator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Content {
namespace {

using MaterialFor = std::function<std::shared_ptr<Engine::Material>(bool plain)>;

struct Strip {
    const char* name;
    std::vector<glm::vec2> contour; // x right, y up
    std::vector<float> uv_x;
    MaterialFor material;
    bool breathes = false; // its edge light follows the music
};

// A rail: a flat glowing ribbon facing up, brightest along its middle.
Strip Rail(const char* name, float x, float y, MaterialFor material) {
    constexpr float w = 0.45f;
    return {name, {{x - w, y}, {x + w, y}}, {0, 1}, std::move(material)};
}

const std::vector<Strip>& Strips() {
    static const std::vector<Strip> strips = {
        // The road is wider than the car's slide range (-14..14), with a raised rim that carries the edge light.
        {"Center",
         {{-17.0f, -0.8f}, {-16.2f, 0.25f}, {-15.6f, 0.0f}, {15.6f, 0.0f}, {16.2f, 0.25f}, {17.0f, -0.8f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         VegaMaterials::Road,
         true},
        Rail("Line0", -21.0f, 0.8f, [](bool) { return VegaMaterials::RailCyan(); }),
        Rail("Line1", 21.0f, 0.8f, [](bool) { return VegaMaterials::RailCyan(); }),
        Rail("Line2", -26.0f, 2.2f, [](bool) { return VegaMaterials::RailMagenta(); }),
        Rail("Line3", 26.0f, 2.2f, [](bool) { return VegaMaterials::RailMagenta(); }),
        {"B0", {{-52.0f, -3.0f}, {-30.0f, -2.0f}}, {0.0f, 1.0f}, VegaMaterials::Wing},
        {"B1", {{30.0f, -2.0f}, {52.0f, -3.0f}}, {0.0f, 1.0f}, VegaMaterials::Wing},
        // The far floor, cut into narrower pieces towards the middle: a piece far off the screen's
        // sides is dropped whole instead of being clipped.
        {"Background",
         {{-600.0f, -45.0f}, {-240.0f, -45.0f}, {-80.0f, -45.0f}, {80.0f, -45.0f}, {240.0f, -45.0f}, {600.0f, -45.0f}},
         {0.0f, 0.3f, 0.4333f, 0.5667f, 0.7f, 1.0f},
         VegaMaterials::Floor},
    };
    return strips;
}

constexpr const char* kQualities[] = {"High", "Medium", "Low", "Minimal"};
constexpr int kPointsPerSegment = 128; // two seconds of dense samples: few, long segments keep draw calls low
// Far segments are drawn with every 4th, then every 12th row: rows a pixel apart cost the
// rasteriser's setup without showing anything.
const std::vector<int> kLodRowSteps = {4, 12};
const std::vector<float> kLodDistances = {120.0f, 500.0f};

std::string TemplateName(const Strip& strip, const char* quality) {
    return std::string("Vega_Seg_") + strip.name + "_" + quality;
}

} // namespace

void RegisterVegaSegmentTemplates() {
    for (const Strip& strip : Strips()) {
        for (const char* quality : kQualities) {
            const bool plain = std::string(quality) == "Low" || std::string(quality) == "Minimal";
            auto material = strip.material(plain);
            const bool breathes = strip.breathes;
            Engine::Templates::Register(TemplateName(strip, quality), [material, breathes](Engine::GameObject& root) {
                auto& segment = root.AddComponent<LevelModules::TrackSegment>();
                segment.mf = &root.AddComponent<Engine::MeshFilter>();
                auto& renderer = root.AddComponent<Engine::MeshRenderer>();
                renderer.SetSharedMaterial(material);
                renderer.lodDistances = kLodDistances;
                segment.mr = &renderer;
                segment.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
                if (breathes)
                    segment.spectrumColorReaction =
                        &TemplateParts::Glow(root, {0.6f, 1.9f, 2.4f}, {1.6f, 3.4f, 4.0f}, 10.0f, "_EdgeColor");
            });
        }
    }
}

std::vector<LevelStrip> BuildVegaTrack() {
    std::vector<LevelStrip> out;
    auto& track = Engine::GameObject::Create("Track");
    for (std::size_t i = 0; i < Strips().size(); ++i) {
        const Strip& strip = Strips()[i];
        auto& go = Engine::GameObject::Create(std::string("TrackSegmentCreator") + strip.name);
        go.transform().SetParent(&track.transform(), false);
        auto& creator = go.AddComponent<LevelModules::TrackSegmentCreator>();
        creator.prefab_high = {TemplateName(strip, "High")};
        creator.prefab_medium = {TemplateName(strip, "Medium")};
        creator.prefab_low = {TemplateName(strip, "Low")};
        creator.prefab_minimal = {TemplateName(strip, "Minimal")};
        creator.maxPointsPerSegment = kPointsPerSegment;
        creator.lodRowSteps = kLodRowSteps;

        auto& profile = Engine::GameObject::Create(std::string("TrackMeshCreator") + strip.name);
        profile.transform().SetParent(&go.transform(), false);
        auto& mesh = profile.AddComponent<LevelModules::TrackMeshCreator>();
        mesh.contour = strip.contour;
        mesh.uv_x = strip.uv_x;
        out.push_back({&creator, &mesh});
    }
    return out;
}

Engine::Camera& BuildVegaLook() {
    using Engine::RenderSettings;
    RenderSettings::skybox = VegaMaterials::Sky();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.11f, 0.05f, 0.26f, 1.0f}; // the sky's horizon: the far track sinks into it
    RenderSettings::fogStartDistance = 120.0f;
    RenderSettings::fogEndDistance = 1500.0f;
    RenderSettings::ambientLight = {0.16f, 0.12f, 0.28f, 1.0f};
    RenderSettings::lightDirection = {-0.35f, -1.0f, 0.45f};
    RenderSettings::lightColor = {0.55f, 0.5f, 0.8f, 1.0f};

    auto& go = Engine::GameObject::Create("Main Camera");
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 6000.0f;
    camera.clearFlags = Engine::CameraClearFlags::Skybox;
    auto& bloom = go.AddComponent<Engine::Bloom>();
    bloom.intensity = 2.0f; // the high bloom setting
    bloom.threshold = 1.0f;
    bloom.fullResolution = false;
    bloom.iterations = 4;
    auto& blur = go.AddComponent<GaussianBlur>();
    blur.shader = Engine::Shader::Find("gaussian_blur");
    blur.opShader = Engine::Shader::Find("gaussian_blur_composite");
    blur.SetEnabled(false); // something enables it for the frames it should show in
    return camera;
}

} // namespace Korvane::Content
