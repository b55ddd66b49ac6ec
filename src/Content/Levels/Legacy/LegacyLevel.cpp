// The Legacy theme's form for the level kit, and the scene objects only it has: the spike terrain,
// the spectrum arcs, the orbs, the snow and the waves shown instead of the terrain at low qualities.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Legacy/LegacyMaterials.h"
#include "Content/Levels/Legacy/LegacySceneryMeshes.h"
#include "Content/Levels/Legacy/LegacySceneryTemplates.h"
#include "Content/Levels/Legacy/LegacyTrack.h"
#include "Content/Registration.h"
#include "Content/Templates/TemplateParts.h"
#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/HardFollowCoords.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/LegacyContentCreator.h"
#include "LevelModules/OffsettedSplineBuilder.h"
#include "LevelModules/SpheresGroup.h"
#include "LevelModules/TetraChunkPathCorrectedGenerator.h"
#include "LevelModules/TetraGrid.h"
#include "LevelModules/TransformRotator.h"
#include "LevelModules/Waveflow.h"
#include "LevelModules/Waves.h"
#include "Logic/LegacyLevelLogic.h"
#include "Logic/Snow.h"
#include "Managers/QualityDisabler.h"

namespace Korvane::Content {
namespace {

using Constants::PrefsConstants;

// The spikes: a window of 10 × 9 sectors reaching further ahead of the car than behind it, the
// tops following the noise and half the track's height, a trench where the track runs.
LevelModules::TetraGrid& BuildTerrain(LevelScene& scene) {
    auto& go = Engine::GameObject::Create("TetraGrid");
    auto& generator = go.AddComponent<LevelModules::TetraChunkPathCorrectedGenerator>();
    generator.frequency = 0.006f;
    generator.amplitude = 9.0f;
    generator.minHeight = -12.0f;
    generator.xThreshold = 48.0f; // the strips, the lines and a spike beyond them
    generator.yThreshold = 10.0f;
    generator.deadLineOffset = 40.0;
    generator.pointsCreator = dynamic_cast<LevelModules::OffsettedSplineBuilder*>(&scene.builder);

    auto& grid = go.AddComponent<LevelModules::TetraGrid>();
    grid.gridSizeX = 10;
    grid.gridSizeZ = 9;
    grid.sectorSize = {96.0f, 96.0f};
    grid.sectorLifetime = 2.0f;
    grid.offset = {0.0f, -18.0f, 260.0f}; // below the road even where the noise lifts the ground
    grid.sectorDensX = 16;
    grid.sectorDensZ = 16;
    grid.height = 1.0f;
    grid.bottomVertexHei = kLegacySpikeTipHeight;
    grid.fadeRadius0 = 380.0f;
    grid.fadeRadius1 = 560.0f;
    grid.fadeHeight = 6.0f;
    grid.tetraChunkGoPrefab = {kLegacyTetraChunkTemplate};
    grid.spectrumFlow = &scene.spectrum;
    grid.generatorComponent = &generator;
    return grid;
}

// Twenty arcs high above the camera, ahead of it: an aurora of the spectrum over the spikes.
LevelModules::Waveflow& BuildArcs(LevelScene& scene) {
    auto& go = Engine::GameObject::Create("Waveflow");
    go.AddComponent<Engine::MeshFilter>();
    go.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(LegacyMaterials::Arcs());
    auto& colour = TemplateParts::Glow(go, {0.2f, 0.5f, 0.05f}, {1.1f, 2.6f, 0.4f}, 8.0f);
    auto& arcs = go.AddComponent<LevelModules::Waveflow>();
    arcs.offset = {0.0f, 260.0f, 0.0f};
    arcs.arcTrisHei = 2.0f;
    arcs.multiplier = 1.0f;
    arcs.spectrumFlow = &scene.spectrum;
    arcs.spectrumColorReaction = &colour;
    arcs.cam = &scene.camera;
    return arcs;
}

// A slowly turning cloud of white orbs high ahead of the camera.
void BuildOrbs(LevelScene& scene) {
    auto& go = Engine::GameObject::Create("Orbs");
    go.transform().SetParent(&scene.camera.transform(), false);
    go.transform().SetLocalPosition({-160.0f, 140.0f, 700.0f});
    auto& group = go.AddComponent<LevelModules::SpheresGroup>();
    group.SpheresCount = 24;
    group.Force = 6.0f;
    group.sphere_prefab = {kLegacyOrbTemplate};
    group._SpectrumFlowMonoBeh = &scene.spectrum;
    auto& turn = go.AddComponent<LevelModules::TransformRotator>();
    turn.axis = {0.3f, 1.0f, 0.0f};
    turn.coeff = 12.0f;
}

// Flakes drifting down around the camera, shown while the setting says so.
void BuildSnow(LevelScene& scene) {
    auto& flakes = Engine::GameObject::Create("SnowParticles");
    flakes.transform().SetParent(&scene.camera.transform(), false);
    flakes.transform().SetLocalPosition({0.0f, 40.0f, 120.0f});
    auto& particles = flakes.AddComponent<Engine::ParticleSystem>();
    particles.SetSharedMaterial(LegacyMaterials::Snow());
    particles.boxSize = {260.0f, 10.0f, 260.0f};
    particles.rateOverTime = 140.0f;
    particles.maxParticles = 900;
    particles.startLifetime = 6.0f;
    particles.startSpeed = 0.0f;
    particles.startSize = 0.5f;
    particles.gravity = {0.0f, -6.0f, 0.0f};
    particles.randomDirection = 0.3f;
    Engine::GameObject::Create("Snow").AddComponent<Logic::Snow>().ParticleSystem = &flakes;
}

// The waves sheet far below the road, where the spikes would be at the two highest qualities.
void BuildWaves(LevelScene& scene) {
    auto& go = Engine::GameObject::Create("Waves");
    auto& hide = go.AddComponent<QualityDisabler>();
    hide.targetQuality = {PrefsConstants::prefs_quality_high, PrefsConstants::prefs_quality_medium};
    static const std::shared_ptr<Engine::Mesh> sheet =
        TemplateParts::ToMesh(LegacySceneryMeshes::WaveSheet(64, 30.0f), "Legacy_WaveSheet");
    go.AddComponent<Engine::MeshFilter>().mesh = sheet;
    auto& renderer = go.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(LegacyMaterials::Waves());
    auto& coordsTr = go.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& follow = go.AddComponent<HardFollowCoords>();
    follow.coordsGo = &coordsTr;
    follow.target = scene.logic._coordsObserverTr;
    follow.offset = {0.0, -90.0, 500.0};
    auto& waves = go.AddComponent<LevelModules::Waves>();
    waves.coordsGo = &coordsTr;
    waves.mr = &renderer;
    waves.smooth0 = 2.0f;
    waves.smooth1 = 0.6f;
    waves.SetSpectrumFlowMonoBeh(&scene.spectrum);
}

} // namespace

void RegisterLegacyLevel() {
    RegisterLevelTheme<Logic::LegacyLevelLogic, LevelModules::LegacyContentCreator>({
        .name = "Legacy",
        .registerTemplates = [] {
            RegisterLegacySegmentTemplates();
            RegisterLegacySceneryTemplates();
        },
        .look = BuildLegacyLook,
        .strips = BuildLegacyTrack,
        .scenery = SetLegacyScenery,
        .extras =
            [](LevelScene& scene) {
                BuildOrbs(scene);
                BuildSnow(scene);
                BuildWaves(scene);
            },
        .wireLogic =
            [](Logic::LegacyLevelLogic& logic, LevelScene& scene) {
                logic.tetraGrid = &BuildTerrain(scene);
                logic.waveflow = &BuildArcs(scene);
            },
        // The gallery's screen: the green-black void, chartreuse edges, white lines.
        .preview = {.sky = {0.04f, 0.085f, 0.015f, 1}, .edge = {1.1f, 3.2f, 0.25f, 1}, .accent = {2.4f, 2.7f, 2.5f, 1}},
    });
}

} // namespace Korvane::Content
