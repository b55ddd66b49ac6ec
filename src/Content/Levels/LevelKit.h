#pragma once
#include "Engine/Core/GameObject.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "Logic/LevelTrackValues.h"
#include "Logic/ThemedLevelLogic.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
} // namespace Engine
namespace SoundUtils {
class AudioPlayer;
class SpectrumFlow;
} // namespace SoundUtils
namespace Korvane::LevelModules {
class TrackMeshCreator;
class TrackSegmentCreator;
} // namespace Korvane::LevelModules

// The level-scene kit: everything a level scene shares (camera rig, track builder, floating origin,
// music, spectrum, judge, content manager, interface, the level state's template) built once, so a
// theme states only its differences. See docs/level-kit.md.
namespace Korvane::Content {

// One strip of the track as the theme builds it: a segment creator and the mesh creator of its
// profile (the theme's logic decides whether it names the mesh creator or finds it below).
struct LevelStrip {
    LevelModules::TrackSegmentCreator* segment = nullptr;
    LevelModules::TrackMeshCreator* mesh = nullptr;
};

// The shared objects of a built level scene, for a theme's extra scene objects.
struct LevelScene {
    Engine::Camera& camera;
    Engine::Component& builder;
    SoundUtils::AudioPlayer& player;
    SoundUtils::SpectrumFlow& spectrum;
    Logic::ThemedLevelLogic& logic;
    LevelModules::LevelContentGeneratorBase& content;
};

// How the level gallery shows a theme: its sky, its road's edge light and its accent.
struct ThemePreview {
    glm::vec4 sky{0, 0, 0, 1};
    glm::vec4 edge{1, 1, 1, 1};
    glm::vec4 accent{1, 1, 1, 1};
};

// A theme's form. LevelLogic is the theme's `Logic::ThemedLevelLogic` (its `kTrack` holds the build
// values); ContentCreator its content creator.
template <class LevelLogic, class ContentCreator>
struct LevelTheme {
    std::string name;
    std::function<void()> registerTemplates;                 // segment and scenery templates, at start-up
    std::function<Engine::Camera&()> look;                   // sky, fog, light; the camera with its post effects
    std::function<std::vector<LevelStrip>()> strips;         // in the logic's set-up order (StripSlots)
    std::function<void(ContentCreator&)> scenery;            // the creator's scenery templates and values
    std::function<void(LevelScene&)> extras{};               // optional: terrain, visualizers, companions
    std::function<void(LevelLogic&, LevelScene&)> wireLogic{}; // optional: the logic's own extra fields
    ThemePreview preview;                                    // its screen in the menu's gallery
};

// What the rest of the game reads of a registered theme.
struct BuiltLevelTheme {
    std::string name;
    std::string levelStateTemplate; // "LevelState_<name>"
    std::string sceneName;          // "Level_<name>"
    Logic::LevelTrackValues track;
    ThemePreview preview;
};

// The registered themes in registration order; nothing when the name is not registered.
const std::vector<BuiltLevelTheme>& BuiltLevelThemes();
const BuiltLevelTheme* FindBuiltLevelTheme(const std::string& name);

namespace LevelKitDetail {
struct SceneRecipe {
    std::function<Engine::Camera&()> look;
    std::function<std::vector<LevelStrip>()> strips;
    std::function<Logic::ThemedLevelLogic&(Engine::GameObject&)> addLogic;
    std::function<LevelModules::LevelContentGeneratorBase&(Engine::GameObject&)> addContent;
    std::function<void(LevelScene&)> finish; // scenery, logic wiring, extras
};
void Register(BuiltLevelTheme theme, SceneRecipe recipe);
} // namespace LevelKitDetail

// Registers the theme's templates, its level-state template and its level scene.
template <class LevelLogic, class ContentCreator>
void RegisterLevelTheme(LevelTheme<LevelLogic, ContentCreator> theme) {
    if (theme.registerTemplates) theme.registerTemplates();
    LevelKitDetail::SceneRecipe recipe;
    recipe.look = std::move(theme.look);
    recipe.strips = std::move(theme.strips);
    recipe.addLogic = [](Engine::GameObject& go) -> Logic::ThemedLevelLogic& { return go.AddComponent<LevelLogic>(); };
    recipe.addContent = [](Engine::GameObject& go) -> LevelModules::LevelContentGeneratorBase& {
        return go.AddComponent<ContentCreator>();
    };
    recipe.finish = [scenery = std::move(theme.scenery), wire = std::move(theme.wireLogic),
                     extras = std::move(theme.extras)](LevelScene& scene) {
        if (scenery) scenery(static_cast<ContentCreator&>(scene.content));
        if (wire) wire(static_cast<LevelLogic&>(scene.logic), scene);
        if (extras) extras(scene);
    };
    LevelKitDetail::Register(
        {theme.name, "LevelState_" + theme.name, "Level_" + theme.name, LevelLogic::kTrack, theme.preview},
        std::move(recipe));
}

} // namespace Korvane::Content
