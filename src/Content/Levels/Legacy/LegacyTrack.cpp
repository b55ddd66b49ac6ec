#include "Content/Levels/Legacy/LegacyTrack.h"

#include "Content/Levels/Legacy/LegacyMaterials.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/GaussianBlur.h"
#include "Effects/SpectrumColorReaction.h"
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

#include <array>
#include <string>

namespace Korvane::Content {
namespace {

enum class StripLook { Road, Line };

struct LegacyStrip {
    const char* name;
    std::vector<glm::vec2> contour; // x right, y up
    std::vector<float> uv_x;
    StripLook look;
};

// A road strip from x0 to x1 with bevelled edges that carry the edge light.
LegacyStrip Road(const char* name, float x0, float x1) {
    return {name, {{x0, -0.7f}, {x0 + 0.5f, 0.0f}, {x1 - 0.5f, 0.0f}, {x1, -0.7f}}, {0.0f, 0.06f, 0.94f, 1.0f}, StripLook::Road};
}

// A thin white line floating beside the road.
LegacyStrip Line(const char* name, float x, float y) {
    constexpr float w = 0.25f;
    return {name, {{x - w, y}, {x + w, y}}, {0.0f, 1.0f}, StripLook::Line};
}

// The car's lanes are at -14, 0 and 14: one strip under each, with the void showing between them.
const std::array<LegacyStrip, 5>& Strips() {
    static const std::array<LegacyStrip, 5> strips{Road("Left", -19.5f, -8.5f), Road("Center", -6.0f, 6.0f),
                                                   Road("Right", 8.5f, 19.5f), Line("L0", -24.0f, 0.8f),
                                                   Line("L1", 24.0f, 0.8f)};
    return strips;
}

constexpr std::array<const char*, 4> kQualities{"High", "Medium", "Low", "Minimal"};
constexpr int kPointsPerSegment = 32; // coarse points: a second of track per segment

std::string SegmentTemplate(const LegacyStrip& strip, const char* quality) {
    return std::string("Legacy_Seg_") + strip.name + "_" + quality;
}

} // namespace

void RegisterLegacySegmentTemplates() {
    for (const LegacyStrip& strip : Strips())
        for (const char* quality : kQualities) {
            const bool plain = std::string(quality) == "Low" || std::string(quality) == "Minimal";
            const StripLook look = strip.look;
            auto material = look == StripLook::Road ? LegacyMaterials::Road(plain) : LegacyMaterials::Line();
            Engine::Templates::Register(SegmentTemplate(strip, quality), [material, look](Engine::GameObject& root) {
                auto& segment = root.AddComponent<LevelModules::TrackSegment>();
                segment.mf = &root.AddComponent<Engine::MeshFilter>();
                auto& renderer = root.AddComponent<Engine::MeshRenderer>();
                renderer.SetSharedMaterial(material);
                segment.mr = &renderer;
                segment.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
                // The road's edges flare with the music.
                if (look == StripLook::Road)
                    segment.spectrumColorReaction =
                        &TemplateParts::Glow(root, {0.45f, 1.3f, 0.1f}, {1.2f, 3.0f, 0.4f}, 10.0f, "_EdgeColor");
            });
        }
}

std::vector<LevelStrip> BuildLegacyTrack() {
    std::vector<LevelStrip> out;
    auto& track = Engine::GameObject::Create("Track");
    for (const LegacyStrip& strip : Strips()) {
        auto& go = Engine::GameObject::Create(std::string("TrackSegmentCreator") + strip.name);
        go.transform().SetParent(&track.transform(), false);
        auto& creator = go.AddComponent<LevelModules::TrackSegmentCreator>();
        creator.prefab_high = {SegmentTemplate(strip, "High")};
        creator.prefab_medium = {SegmentTemplate(strip, "Medium")};
        creator.prefab_low = {SegmentTemplate(strip, "Low")};
        creator.prefab_minimal = {SegmentTemplate(strip, "Minimal")};
        creator.maxPointsPerSegment = kPointsPerSegment;

        auto& profile = Engine::GameObject::Create(std::string("TrackMeshCreator") + strip.name);
        profile.transform().SetParent(&go.transform(), false);
        auto& mesh = profile.AddComponent<LevelModules::TrackMeshCreator>();
        mesh.contour = strip.contour;
        mesh.uv_x = strip.uv_x;
        out.push_back({&creator, &mesh});
    }
    return out;
}

Engine::Camera& BuildLegacyLook() {
    using Engine::RenderSettings;
    RenderSettings::skybox = LegacyMaterials::Sky();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.04f, 0.085f, 0.015f, 1.0f}; // the sky's horizon
    RenderSettings::fogStartDistance = 150.0f;
    RenderSettings::fogEndDistance = 1300.0f;
    RenderSettings::ambientLight = {0.1f, 0.16f, 0.07f, 1.0f};
    RenderSettings::lightDirection = {0.3f, -1.0f, 0.6f};
    RenderSettings::lightColor = {0.55f, 0.7f, 0.4f, 1.0f};

    auto& go = Engine::GameObject::Create("Main Camera");
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 6000.0f;
    camera.clearFlags = Engine::CameraClearFlags::Skybox;
    auto& bloom = go.AddComponent<Engine::Bloom>();
    bloom.intensity = 2.0f;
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
