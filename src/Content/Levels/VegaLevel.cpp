/*
 * Registers the Vega level in two parts: a state template that names the scene, and a callback
 * that builds the scene by creating its objects and wiring them by pointer. Sound runs from the
 * audio player into one SpectrumFlow, which feeds the level logic, the content creator and the
 * track's strips. One spline builder supplies both the logic and the creator. VegaLevelLogic is
 * the hub, holding pointers to nearly everything else, so most objects are created before the
 * logic field that refers to them is set.
 */
#include "Content/Levels/VegaTrack.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Templates.h"
#include "Content/Templates/ContentTemplates.h"
#include "Content/Templates/VegaSceneryTemplates.h"
#include "Content/TrackBuilderSettings.h"
#include "Effects/AudioPlayerVolume.h"
#include "LevelModules/VegaContentCreator.h"
#include "CoordinatesAnchor/CoordsObserverCamFollower.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "LevelModules/FreeSplineBuilder.h"
#include "Logic/VegaLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/SceneEntryPoint.h"
#include "UI/SoundGroupUIFabric_0.h"

namespace Korvane::Content {
namespace {
// Used both for the state's sceneName and for registering the scene; the shared constant keeps the
// two from drifting apart.
constexpr const char* kVegaScene = "Level_Vega";
}

// The Vega theme: its level-state template and its level scene.
void RegisterVegaLevel() {
    // The result of FindTheme is dereferenced at once, so the Vega theme has to be known before
    // this function runs.
    Engine::Templates::Register(FindTheme("Vega")->levelStateTemplate, [](Engine::GameObject& root) {
        auto& state = root.AddComponent<Logic::MusicalLevelState>();
        state.sceneName = kVegaScene;
        state.startMenuState_prefab = {kStartMenuStateTemplate};
    });
    // Outside the scene callback, so the segment templates are registered along with the level and
    // not again with each building of the scene.
    RegisterVegaSegmentTemplates();
    // The callback captures nothing: each run creates a fresh set of objects, and the pointers
    // below connect only objects of that run.
    Engine::SceneManager::RegisterScene(kVegaScene, [](Engine::Scene&) {
        Engine::Camera& camera = BuildVegaLook();
        // The scene's camera renders whichever virtual camera the level interface moves.
        camera.gameObject().AddComponent<Engine::CameraBrain>();
        const VegaTrackStrips strips = BuildVegaTrack();
        Engine::GameObject::Create("SceneEntryPoint").AddComponent<Logic::SceneEntryPoint>();
        auto& builder = Engine::GameObject::Create("SplineBuilder").AddComponent<LevelModules::FreeSplineBuilder>();
        ApplyLevelSettings(builder);
        // The coordinate system re-centres on the camera.
        auto& observer = Engine::GameObject::Create("CoordsObserver");
        // The follower and the level logic get this same component, so both work with one observer
        // position.
        auto& observerTr = observer.AddComponent<CoordinatesAnchor::CoordsTr>();
        auto& follower = observer.AddComponent<CoordinatesAnchor::CoordsObserverCamFollower>();
        follower.SetCoordsTrObj(&observerTr);
        follower.SetTarget(&camera);
        auto& player = Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        // The judge dips the music on a pillar hit through this follower.
        player.gameObject().AddComponent<Effects::AudioPlayerVolume>()._audioPlayerMonoBeh = &player;
        // The single source of spectrum data here. Giving a consumer a flow of its own would let
        // it drift from the others.
        auto& spectrum = Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
        spectrum.player = &player;
        auto& logic = Engine::GameObject::Create("LevelLogic").AddComponent<Logic::VegaLevelLogic>();
        logic._audioPlayerObj = &player;
        logic._spectrumFlow = &spectrum;
        logic.splineBuilderMonoBeh = &builder;
        logic._judge = &Engine::GameObject::Create("Judge").AddComponent<Logic::MusicalLevelJudge>();
        logic._contentManager =
            &Engine::GameObject::Create("ContentManager").AddComponent<LevelModules::LevelContentManager>();
        auto& fabric = Engine::GameObject::Create("UIFabric").AddComponent<UI::SoundGroupUIFabric_0>();
        fabric.modulePrefab = {kLevelInterfaceTemplate};
        logic._uiFabric = &fabric;
        logic._coordsObserverTr = &observerTr;
        auto& generator = Engine::GameObject::Create("ContentGenerator").AddComponent<LevelModules::VegaContentCreator>();
        // The same builder as the logic's splineBuilderMonoBeh, so the content is placed along the
        // spline that the track follows.
        generator.pointsCreator = &builder;
        // Creator and logic point at each other, so both must exist before either link is made;
        // the way back is set once the creator has its content.
        generator._levelLogic = &logic;
        generator._spectrumFlow = &spectrum;
        SetRaceContent(generator);
        SetVegaScenery(generator);
        logic._contentGenerator = &generator;
        // Holds the addresses of the logic's fields, so that the loop below can fill them by
        // index. The order must be that of VegaTrackStrips: index 0 is the centre road, 5 is B0, 7
        // the far floor. The fields share one type, so a swapped pair would still compile and hand
        // the logic the wrong strip.
        auto creators = std::array{&logic.trackSegmentCreatorCenter, &logic.trackSegmentCreatorLine0,
                                   &logic.trackSegmentCreatorLine1,  &logic.trackSegmentCreatorLine2,
                                   &logic.trackSegmentCreatorLine3,  &logic.trackSegmentCreatorB0,
                                   &logic.trackSegmentCreatorB1,     &logic.trackSegmentCreatorBackground};
        // Must list the strips in the same order as `creators`, because one index serves both.
        auto meshCreators = std::array{&logic.trackMeshCreatorCenter, &logic.trackMeshCreatorLine0,
                                       &logic.trackMeshCreatorLine1,  &logic.trackMeshCreatorLine2,
                                       &logic.trackMeshCreatorLine3,  &logic.trackMeshCreatorB0,
                                       &logic.trackMeshCreatorB1,     &logic.trackMeshCreatorBackground};
        // The sizes of both lists are deduced from their entries and not compared with
        // kVegaStripCount, so a new strip needs the count and both lists changed together.
        for (int i = 0; i < kVegaStripCount; ++i) {
            // Each strip's creator is dereferenced here, so BuildVegaTrack must have filled every
            // slot.
            strips.creators[i]->spectrumFlow = &spectrum;
            *creators[i] = strips.creators[i];
            *meshCreators[i] = strips.meshCreators[i];
        }
    });
}

} // namespace Korvane::Content
