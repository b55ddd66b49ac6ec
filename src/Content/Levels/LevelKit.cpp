/*
 * Keeps the registered level themes and builds a theme's scene when the engine asks for it.
 * Register stores the theme and hands the engine two callbacks, one for the level-state template
 * and one for the scene. The scene callback runs BuildScene, which calls the recipe's steps in a
 * fixed order (look, strips, logic, content, finish) and links the shared objects between them by
 * raw pointers. The theme's own step comes last, so it finds a fully wired scene.
 */
#include "Content/Levels/LevelKit.h"

#include "Content/Templates/ContentTemplates.h"
#include "Content/Themes.h"
#include "Content/TrackBuilderSettings.h"
#include "CoordinatesAnchor/CoordsObserverCamFollower.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/AudioPlayerVolume.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/SceneEntryPoint.h"
#include "UI/SoundGroupUIFabric_0.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane::Content {
namespace {

// A function-local static is created on the first call, so the list exists whichever source file
// registers a theme first.
std::vector<BuiltLevelTheme>& Registry() {
    static std::vector<BuiltLevelTheme> themes;
    return themes;
}

// Hands the theme's strips to its logic's strip fields, in set-up order.
void FillStrips(Logic::ThemedLevelLogic& logic, const std::vector<LevelStrip>& strips, SoundUtils::SpectrumFlow& spectrum,
                const std::string& theme) {
    // Strips and slots are paired by index alone, so the counts are compared before anything is
    // written; a theme with five strips for a logic with four slots throws here instead of writing
    // past the slots.
    const auto slots = logic.StripSlots();
    if (slots.size() != strips.size())
        throw std::logic_error("The " + theme + " theme builds " + std::to_string(strips.size()) +
                               " strips for a logic with " + std::to_string(slots.size()));
    for (std::size_t i = 0; i < strips.size(); ++i) {
        strips[i].segment->spectrumFlow = &spectrum;
        *slots[i].segment = strips[i].segment;
        // The mesh slot may be null, for a logic that does not name its mesh creator. The segment
        // slot has no such check and must point at a field.
        if (slots[i].mesh) *slots[i].mesh = strips[i].mesh;
    }
}

void BuildScene(const BuiltLevelTheme& theme, const LevelKitDetail::SceneRecipe& recipe) {
    Engine::Camera& camera = recipe.look();
    // The scene's camera renders whichever virtual camera the level interface moves.
    camera.gameObject().AddComponent<Engine::CameraBrain>();
    // Built before the logic and the spectrum exist, so the strips wait in this list until
    // FillStrips can link them.
    const std::vector<LevelStrip> strips = recipe.strips();
    Engine::GameObject::Create("SceneEntryPoint").AddComponent<Logic::SceneEntryPoint>();
    Engine::Component& builder = AddTrackBuilder(Engine::GameObject::Create("SplineBuilder"), theme.track);
    // The coordinate system re-centres on the camera.
    auto& observer = Engine::GameObject::Create("CoordsObserver");
    auto& observerTr = observer.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& follower = observer.AddComponent<CoordinatesAnchor::CoordsObserverCamFollower>();
    follower.SetCoordsTrObj(&observerTr);
    follower.SetTarget(&camera);
    auto& player = Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
    // The judge dips the music on a pillar hit through this follower.
    player.gameObject().AddComponent<Effects::AudioPlayerVolume>()._audioPlayerMonoBeh = &player;
    auto& spectrum = Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
    spectrum.player = &player;
    Logic::ThemedLevelLogic& logic = recipe.addLogic(Engine::GameObject::Create("LevelLogic"));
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
    LevelModules::LevelContentGeneratorBase& content = recipe.addContent(Engine::GameObject::Create("ContentGenerator"));
    content.pointsCreator = &builder;
    content._levelLogic = &logic;
    content._spectrumFlow = &spectrum;
    SetRaceContent(content);
    logic._contentGenerator = &content;
    // Needs the logic, the spectrum and the strips, and runs before finish so that the theme's
    // wiring sees filled strip fields.
    FillStrips(logic, strips, spectrum, theme.name);
    // This bundle of references is a local that ends with the function. A callback that wants to
    // keep something must keep the component, not the LevelScene.
    LevelScene scene{camera, builder, player, spectrum, logic, content};
    recipe.finish(scene);
}

} // namespace

const std::vector<BuiltLevelTheme>& BuiltLevelThemes() { return Registry(); }

// Returns null for an unknown name. The pointer leads into the registry's vector, so a later
// registration that makes the vector grow invalidates it.
const BuiltLevelTheme* FindBuiltLevelTheme(const std::string& name) {
    for (const auto& theme : Registry())
        if (theme.name == name) return &theme;
    return nullptr;
}

namespace LevelKitDetail {

// The name is checked first, so an unknown theme throws before its state template, registry entry
// or scene is added.
void Register(BuiltLevelTheme theme, SceneRecipe recipe) {
    if (!FindTheme(theme.name)) throw std::logic_error("'" + theme.name + "' is not a level theme");
    // Copied so that the callback below owns its string; the theme parameter is gone by the time
    // the callback runs.
    const std::string sceneName = theme.sceneName;
    Engine::Templates::Register(theme.levelStateTemplate, [sceneName](Engine::GameObject& root) {
        auto& state = root.AddComponent<Logic::MusicalLevelState>();
        state.sceneName = sceneName;
        state.startMenuState_prefab = {kStartMenuStateTemplate};
    });
    auto& registry = Registry();
    // A name already present is overwritten in place, which keeps the registration order and
    // leaves one entry for each name.
    auto known = std::find_if(registry.begin(), registry.end(), [&](auto& t) { return t.name == theme.name; });
    if (known != registry.end()) *known = theme; // registered again: a new run of the game's set-up
    else registry.push_back(theme);
    // The callback owns copies of the theme and the recipe, so it can build the scene repeatedly
    // and does not depend on the registry's storage.
    Engine::SceneManager::RegisterScene(sceneName, [theme, recipe = std::move(recipe)](Engine::Scene&) {
        BuildScene(theme, recipe);
    });
}

} // namespace LevelKitDetail

} // namespace Korvane::Content
