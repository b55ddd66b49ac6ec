/*
 * Carries the menu from scene load to level start, driven by scene events. Enter subscribes and
 * loads the scene; the load handler finds the entry point and the menu logic and gives that logic
 * its link back to this state. StartConfiguratedLevel keeps the arguments and unloads the scene,
 * and the unload handler then analyses the track, makes the sound, creates the level state and
 * passes it to the owning state machine. Subscriptions are held as tokens, with 0 for none, and
 * OnDestroy drops those still open.
 */
#include "Logic/StartMenuState.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Memory.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/ILevelState.h"
#include "Logic/StartMenuLogic.h"
#include "Managers/MainManager.h"
#include "SoundUtils/AnalysisCache.h"
#include "SoundUtils/FmodManager.h"
#include "StateMachines/StateMachine.h"

namespace Korvane::Logic {
using Constants::CommonConstants;
using Engine::SceneManager;

StartMenuLogic* StartMenuState::GetStartMenuLogic() const { return startMenuLogic.get(); }

void StartMenuState::Enter() { LoadScene(); }

int StartMenuState::Exit() {
    Engine::Destroy(gameObject());
    return 0;
}

void StartMenuState::OnDestroy() { UnsubscribeAll(); }

void StartMenuState::UnsubscribeAll() {
    // exchange sets the token to 0 before Unsubscribe runs, so a repeated call finds nothing left
    // to drop.
    if (loadedToken_) SceneManager::sceneLoaded().Unsubscribe(std::exchange(loadedToken_, 0));
    if (unloadedToken_) SceneManager::sceneUnloaded().Unsubscribe(std::exchange(unloadedToken_, 0));
}

void StartMenuState::LoadScene() {
    // The callback tests a Ref at each event instead of using a bare this, so the handler runs
    // only while the Ref still yields the state.
    Engine::Ref<StartMenuState> self(this);
    loadedToken_ = SceneManager::sceneLoaded().Subscribe([self](Engine::Scene& scene, Engine::LoadSceneMode mode) {
        if (auto* s = self.get()) s->OnSceneLoadedHandler(scene, mode);
    });
    Engine::Scene* scene = SceneManager::GetSceneByName(sceneName);
    // A scene already loaded is connected at once. One that exists but is not loaded yet is left
    // to the subscription above, and only a missing one is requested.
    if (scene && scene->isLoaded()) {
        OnSceneLoadedHandler(*scene, Engine::LoadSceneMode::Additive);
    } else if (!scene) {
        Engine::Log::Info("Loading menu scene " + sceneName);
        SceneManager::LoadSceneAsync(sceneName);
    }
}

void StartMenuState::OnSceneLoadedHandler(Engine::Scene& scene, Engine::LoadSceneMode) {
    // The event also reports other scenes; they are let pass and the subscription stays until the
    // menu scene comes.
    if (scene.name() != sceneName) return;
    SceneManager::SetActiveScene(scene);
    for (auto* root : scene.GetRootGameObjects())
        if (auto* entry = root->GetComponent<SceneEntryPoint>()) {
            sceneEntryPoint = entry;
            break;
        }
    for (auto* root : scene.GetRootGameObjects())
        if (auto* logic = root->GetComponent<StartMenuLogic>()) {
            startMenuLogic = logic;
            logic->state = this;
            break;
        }
    if (loadedToken_) SceneManager::sceneLoaded().Unsubscribe(std::exchange(loadedToken_, 0));
    Engine::Log::Info("Menu scene " + sceneName + " connected");
}

void StartMenuState::StartConfiguratedLevel(LevelArgsPtr args) {
    levelStatePrefab = LevelArg<Engine::TemplateRef>(*args, CommonConstants::levelArgs_levelPrefab);
    // The menu logic goes away with its scene, so the shared map is held here for the unload
    // handler.
    lastArgs = std::move(args);
    Engine::Ref<StartMenuState> self(this);
    // Subscribed before the unload is requested, so the event cannot be missed.
    unloadedToken_ = SceneManager::sceneUnloaded().Subscribe([self](Engine::Scene& scene) {
        if (auto* s = self.get()) s->OnSceneUnloadedHandler(scene);
    });
    Engine::Log::Info("Level configured (" + levelStatePrefab.name + "); unloading menu scene " + sceneName);
    SceneManager::UnloadSceneAsync(sceneName);
}

void StartMenuState::OnSceneUnloadedHandler(Engine::Scene&) {
    Engine::ReleaseUnusedMemory(); // the menu's memory is free before the level's analysis starts
    auto track = LevelArg<SoundUtils::AudioTrackInfo>(*lastArgs, CommonConstants::levelArgs_audioTrackInfo);
    // The analysis first: its decode gives the track's exact length too, so the sound need not
    // decode the file once more to learn it.
    std::shared_ptr<const SoundUtils::LevelTrackAnalysis> analysis;
    // When the analysis fails, its key is still written, with a null pointer, and the sound is
    // made from the path alone.
    if (auto made = SoundUtils::AnalysisCache::Analyze(track.path))
        analysis = std::make_shared<const SoundUtils::LevelTrackAnalysis>(std::move(*made));
    (*lastArgs)[CommonConstants::levelArgs_trackAnalysis] = analysis;
    (*lastArgs)[CommonConstants::levelArgs_sound] = analysis ? SoundUtils::FmodManager::CreateSound(track.path, analysis->decoded)
                                                             : SoundUtils::FmodManager::CreateSound(track.path);

    Engine::GameObject* levelObject = levelStatePrefab.Instantiate();
    if (levelObject) {
        auto* manager = Managers::MainManager::Instance();
        // The level object joins the main manager's scene if there is one; otherwise it stays
        // where it was created.
        if (manager && manager->gameObject().scene())
            SceneManager::MoveGameObjectToScene(*levelObject, *manager->gameObject().scene());
    }
    auto levelState = levelObject ? levelObject->GetComponentShared<ILevelState>() : nullptr;
    if (!levelState) throw std::bad_cast(); // the machine keeps this state; SelectLevel has logged why
    levelState->SetLevelArgs(lastArgs);
    Engine::Log::Info("Menu scene unloaded; entering level state " + levelStatePrefab.name);
    // All work on this object comes before SetState, because leaving the state through Exit
    // destroys its game object.
    StateMachines::StateMachine* owner = owner_;
    if (unloadedToken_) SceneManager::sceneUnloaded().Unsubscribe(std::exchange(unloadedToken_, 0));
    owner->SetState(std::move(levelState));
}

} // namespace Korvane::Logic
