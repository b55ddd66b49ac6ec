/*
 * Carries a level from its arguments to a running scene: entering reads the arguments and requests
 * the scene, and the scene-loaded handler finds the level logic, hands it this state and starts
 * it. A restart is an unload whose handler loads the same scene again, and a change of track is a
 * restart after the sound and the arguments are swapped. The two subscription tokens use 0 for
 * "not subscribed". The event callbacks hold a Ref to the state and check it before use.
 */
#include "Logic/MusicalLevelState.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/Radio.h"
#include "Managers/MainManager.h"
#include "SoundUtils/FmodManager.h"
#include "StateMachines/StateMachine.h"

namespace Korvane::Logic {
using Constants::CommonConstants;
using Engine::SceneManager;

MusicalLevelLogic* MusicalLevelState::GetLevelLogic() const { return levelLogic.get(); }

void MusicalLevelState::Enter() {
    // Dev mode makes its arguments from the fields already set, and a scene that is already open
    // is connected directly instead of being loaded.
    if (devMode) {
        levelArgs_ = std::make_shared<LevelArgs>();
        (*levelArgs_)[CommonConstants::levelArgs_characterPrefab] = character_prefab;
        sound = SoundUtils::FmodManager::CreateSound(trackInfo.path);
        if (auto* scene = SceneManager::GetSceneByName(sceneName))
            OnSceneLoadedHandler(*scene, Engine::LoadSceneMode::Additive);
        // After the direct call, because the handler ends by unsubscribing and would drop a
        // subscription made earlier.
        SubscribeLoaded();
        return;
    }
    // The arguments must have been set before Enter. Car, sound and track info are read
    // unconditionally; the analysis and the radio plan are optional and looked up only when
    // present.
    character_prefab = LevelArg<Engine::TemplateRef>(*levelArgs_, CommonConstants::levelArgs_characterPrefab);
    sound = LevelArg<Engine::Audio::Sound>(*levelArgs_, CommonConstants::levelArgs_sound);
    trackInfo = LevelArg<SoundUtils::AudioTrackInfo>(*levelArgs_, CommonConstants::levelArgs_audioTrackInfo);
    if (levelArgs_->contains(CommonConstants::levelArgs_trackAnalysis))
        trackAnalysis = LevelArg<std::shared_ptr<const SoundUtils::LevelTrackAnalysis>>(*levelArgs_, CommonConstants::levelArgs_trackAnalysis);
    // The radio sits on this state's own object, not in the level scene, so it lasts through
    // restarts and finds the state with GetComponent.
    if (levelArgs_->contains(CommonConstants::levelArgs_radio))
        gameObject().AddComponent<Radio>().plan = LevelArg<std::shared_ptr<RadioPlan>>(*levelArgs_, CommonConstants::levelArgs_radio);
    LoadScene();
}

void MusicalLevelState::ReleaseTrackSound() {
    if (sound) {
        SoundUtils::FmodManager::ReleaseSound(sound);
        Engine::Log::Info("Released the sound of " + trackInfo.path);
    }
    // Clearing the handle makes a second call harmless. The analysis goes with it because it
    // describes the released sound.
    sound = {};
    trackAnalysis.reset();
}

int MusicalLevelState::Exit() {
    // Calls the scene manager directly, not this class's UnloadSceneAsync, so leaving registers no
    // unload handler that could load the scene again.
    SceneManager::UnloadSceneAsync(sceneName);
    ReleaseTrackSound();
    Engine::Destroy(gameObject());
    return 0;
}

void MusicalLevelState::OnDestroy() {
    UnsubscribeLoaded();
    UnsubscribeUnloaded();
}

void MusicalLevelState::SubscribeLoaded() {
    // One subscription at a time: a second would run the handler, and so Init, twice for one load,
    // and its token would overwrite the first.
    if (loadedToken_) return;
    Engine::Ref<MusicalLevelState> self(this);
    loadedToken_ = SceneManager::sceneLoaded().Subscribe([self](Engine::Scene& scene, Engine::LoadSceneMode mode) {
        if (auto* s = self.get()) s->OnSceneLoadedHandler(scene, mode);
    });
}

void MusicalLevelState::UnsubscribeLoaded() {
    // The exchange zeroes the token before Unsubscribe runs, so repeated calls do nothing.
    if (loadedToken_) SceneManager::sceneLoaded().Unsubscribe(std::exchange(loadedToken_, 0));
}

void MusicalLevelState::UnsubscribeUnloaded() {
    if (unloadedToken_) SceneManager::sceneUnloaded().Unsubscribe(std::exchange(unloadedToken_, 0));
}

void MusicalLevelState::LoadScene() {
    // Subscribed before the load is requested, so the loaded event cannot be missed.
    SubscribeLoaded();
    Engine::Log::Info("Loading level scene " + sceneName);
    SceneManager::LoadSceneAsync(sceneName);
}

void MusicalLevelState::OnSceneLoadedHandler(Engine::Scene& scene, Engine::LoadSceneMode) {
    // The event reports other scenes too; only this level's scene is connected.
    if (scene.name() != sceneName) return;
    SceneManager::SetActiveScene(scene);
    for (auto* root : scene.GetRootGameObjects())
        if (auto* entry = root->GetComponent<SceneEntryPoint>()) {
            sceneEntryPoint = entry;
            break;
        }
    MusicalLevelLogic* logic = nullptr;
    for (auto* root : scene.GetRootGameObjects())
        if ((logic = root->GetComponent<MusicalLevelLogic>())) break;
    levelLogic = logic;
    if (!logic) throw std::runtime_error("Level scene " + sceneName + " has no level logic");
    // The logic needs its state before Init, since the level is set up from the state's track and
    // car.
    logic->SetState(this);
    Engine::Log::Info("Level scene " + sceneName + " connected; starting its logic");
    logic->Init();
    UnsubscribeLoaded();
}

void MusicalLevelState::GoToMenu() {
    Engine::GameObject* menuObject = startMenuState_prefab.Instantiate();
    if (!menuObject) return;
    // Exit unloads the level scene, so the menu object is moved to the manager's scene to outlive
    // it.
    if (auto* manager = Managers::MainManager::Instance())
        SceneManager::MoveGameObjectToScene(*menuObject, *manager->gameObject().scene());
    auto menuState = menuObject->GetComponentShared<StateMachines::IState>();
    Engine::Log::Info("Leaving level " + sceneName + " for the menu");
    owner_->SetState(std::move(menuState));
}

void MusicalLevelState::RestartLevel() {
    // Set before the unload starts, because OnSceneUnloadedHandler loads the scene again only if
    // it finds this flag.
    isRestart = true;
    UnloadSceneAsync();
}

void MusicalLevelState::PlayNext(Engine::Audio::Sound nextSound, SoundUtils::AudioTrackInfo track,
                                 std::shared_ptr<const SoundUtils::LevelTrackAnalysis> analysis) {
    // The old sound is released while the field still holds its handle. The arguments are then
    // rewritten too, so readers of GetLevelArgs see the same track as the fields.
    ReleaseTrackSound();
    sound = nextSound;
    trackInfo = std::move(track);
    trackAnalysis = std::move(analysis);
    (*levelArgs_)[CommonConstants::levelArgs_sound] = sound;
    (*levelArgs_)[CommonConstants::levelArgs_audioTrackInfo] = trackInfo;
    (*levelArgs_)[CommonConstants::levelArgs_trackAnalysis] = trackAnalysis;
    // The way a restart goes, so the new track's level is set up exactly as a first one is.
    if (MusicalLevelLogic* logic = GetLevelLogic()) {
        logic->UnPause();
        logic->Restart();
        return;
    }
    // With no level logic to run the restart, the loading screen and the reload are started from
    // here.
    if (auto* manager = Managers::MainManager::Instance()) manager->ShowLoadingScreen();
    RestartLevel();
}

void MusicalLevelState::UnloadSceneAsync() {
    // Drops an earlier subscription first; otherwise its token would be overwritten and its
    // handler could no longer be removed.
    UnsubscribeUnloaded();
    Engine::Ref<MusicalLevelState> self(this);
    unloadedToken_ = SceneManager::sceneUnloaded().Subscribe([self](Engine::Scene& scene) {
        if (auto* s = self.get()) s->OnSceneUnloadedHandler(scene);
    });
    Engine::Log::Info("Unloading level scene " + sceneName + (isRestart ? " to restart it" : ""));
    SceneManager::UnloadSceneAsync(sceneName);
}

// Unsubscribing first gives one reload for one unload, and clearing the flag keeps a later plain
// unload from loading the scene again.
void MusicalLevelState::OnSceneUnloadedHandler(Engine::Scene&) {
    UnsubscribeUnloaded();
    if (isRestart) {
        LoadScene();
        isRestart = false;
    }
}

} // namespace Korvane::Logic
