#include "Content/Levels/VegaTrack.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Templates.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/SceneEntryPoint.h"
#include "UI/LevelDevOverlay.h"

namespace Korvane::Content {
namespace {
constexpr const char* kVegaScene = "Level_Vega";
}

// The Vega theme: its level-state template and its level scene.
void RegisterVegaLevel() {
    Engine::Templates::Register(FindTheme("Vega")->levelStateTemplate, [](Engine::GameObject& root) {
        auto& state = root.AddComponent<Logic::MusicalLevelState>();
        state.sceneName = kVegaScene;
        state.startMenuState_prefab = {kStartMenuStateTemplate};
    });
    RegisterVegaSegmentTemplates();
    Engine::SceneManager::RegisterScene(kVegaScene, [](Engine::Scene&) {
        BuildVegaLook();
        BuildVegaTrack();
        Engine::GameObject::Create("SceneEntryPoint").AddComponent<Logic::SceneEntryPoint>();
        auto& player = Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        auto& spectrum = Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
        spectrum.player = &player;
        auto& logic = Engine::GameObject::Create("LevelLogic").AddComponent<Logic::MusicalLevelLogic>();
        logic._audioPlayerObj = &player;
        logic._spectrumFlow = &spectrum;
        Engine::GameObject::Create("LevelDevOverlay").AddComponent<UI::LevelDevOverlay>();
    });
}

} // namespace Korvane::Content
