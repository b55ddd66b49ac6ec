/*
 * Turns strip profiles into segment templates and into the scene objects that use them.
 * Registration makes one template per strip and quality; building makes one segment creator per
 * strip, holding the four template names, and a mesh creator carrying the contour. The two halves
 * meet only through the names, so they need the same theme and strip names.
 */
#include "Content/Levels/ThemeStrips.h"

#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegment.h"
#include "LevelModules/TrackSegmentCreator.h"

namespace Korvane::Content {
namespace {

constexpr const char* kQualities[] = {"High", "Medium", "Low", "Minimal"};
constexpr int kPointsPerSegment = 128; // two seconds of dense samples: few, long segments keep draw calls low
// Far segments are drawn with every 4th, then every 12th row: rows a pixel apart cost the
// rasteriser's setup without showing anything.
const std::vector<int> kLodRowSteps = {4, 12};
// Pairs by index with kLodRowSteps: every 4th row from 120, every 12th from 500. The steps go to
// the segment creator and the distances to the renderer, so both lists must keep the same length
// and order.
const std::vector<float> kLodDistances = {120.0f, 500.0f};

// The one place where names are formed, for example "Station_Seg_L0_High".
std::string TemplateName(const std::string& theme, const StripProfile& strip, const char* quality) {
    return theme + "_Seg_" + strip.name + "_" + quality;
}

} // namespace

StripProfile RailStrip(std::string name, float x, float y, float width, StripProfile::MaterialFor material) {
    // Half the width goes to each side, left point first: x = -20 and width 0.8 give an edge at
    // -20.4 and one at -19.6.
    const float w = width / 2;
    return {std::move(name), {{x - w, y}, {x + w, y}}, {0, 1}, std::move(material), std::nullopt, nullptr};
}

void RegisterStripTemplates(const std::string& theme, const std::vector<StripProfile>& strips) {
    for (const StripProfile& strip : strips) {
        for (const char* quality : kQualities) {
            const bool plain = std::string(quality) == "Low" || std::string(quality) == "Minimal";
            // Made once per quality at registration and captured, so all segments from this
            // template share one material.
            auto material = strip.material(plain);
            // Copied so that the stored builder does not refer to the caller's list when it runs
            // later.
            const auto glow = strip.edgeGlow;
            const auto extras = strip.extras;
            Engine::Templates::Register(TemplateName(theme, strip, quality), [material, glow, extras](Engine::GameObject& root) {
                auto& segment = root.AddComponent<LevelModules::TrackSegment>();
                segment.mf = &root.AddComponent<Engine::MeshFilter>();
                auto& renderer = root.AddComponent<Engine::MeshRenderer>();
                renderer.SetSharedMaterial(material);
                renderer.lodDistances = kLodDistances;
                segment.mr = &renderer;
                segment.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
                if (glow)
                    segment.spectrumColorReaction =
                        &TemplateParts::Glow(root, glow->calm, glow->loud, glow->lerpSpeed, glow->colorName);
                // An empty function tests false; calling it unchecked would throw.
                if (extras) extras(root);
            });
        }
    }
}

std::vector<LevelStrip> BuildStrips(const std::string& theme, const std::vector<StripProfile>& strips) {
    std::vector<LevelStrip> out;
    auto& track = Engine::GameObject::Create("Track");
    for (const StripProfile& strip : strips) {
        auto& go = Engine::GameObject::Create("TrackSegmentCreator" + strip.name);
        go.transform().SetParent(&track.transform(), false);
        auto& creator = go.AddComponent<LevelModules::TrackSegmentCreator>();
        // These four suffixes must match kQualities, since nothing here checks that a template of
        // that name exists.
        creator.prefab_high = {TemplateName(theme, strip, "High")};
        creator.prefab_medium = {TemplateName(theme, strip, "Medium")};
        creator.prefab_low = {TemplateName(theme, strip, "Low")};
        creator.prefab_minimal = {TemplateName(theme, strip, "Minimal")};
        creator.maxPointsPerSegment = kPointsPerSegment;
        creator.lodRowSteps = kLodRowSteps;

        auto& profile = Engine::GameObject::Create("TrackMeshCreator" + strip.name);
        profile.transform().SetParent(&go.transform(), false);
        auto& mesh = profile.AddComponent<LevelModules::TrackMeshCreator>();
        mesh.contour = strip.contour;
        mesh.uv_x = strip.uv_x;
        // The result holds plain pointers to components owned by the scene objects, in the order
        // of the input strips. They are valid only while those objects exist.
        out.push_back({&creator, &mesh});
    }
    return out;
}

} // namespace Korvane::Content
