#pragma once
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Logic/ILevelState.h"
#include "Logic/SceneEntryPoint.h"
#include "SoundUtils/AudioTrackInfo.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <memory>
#include <string>

namespace Korvane::Logic {

class MusicalLevelLogic;

// The main state while a level is played: loads the theme's level scene, starts its logic, serves
// restarts and the way back to the menu, and owns the track's sound until it is left.
class MusicalLevelState : public Engine::Component, public ILevelState {
public:
    // Set by the template or scene that builds it.
    Engine::TemplateRef startMenuState_prefab;
    Engine::TemplateRef character_prefab;
    Engine::Audio::Sound sound;
    SoundUtils::AudioTrackInfo trackInfo;
    std::string sceneName;
    bool devMode = false;
    // The sound's analysis when it was made ahead (the radio's next track); else the level makes it.
    std::shared_ptr<const SoundUtils::LevelTrackAnalysis> trackAnalysis;

    LevelArgsPtr GetLevelArgs() const override { return levelArgs_; }
    void SetLevelArgs(LevelArgsPtr args) override { levelArgs_ = std::move(args); }
    StateMachines::StateMachine* GetOwner() const override { return owner_; }
    void SetOwner(StateMachines::StateMachine* owner) override { owner_ = owner; }
    void Enter() override;
    void UpdateState() override {}
    int Exit() override;

    SceneEntryPoint* GetSceneEntryPoint() const { return sceneEntryPoint.get(); }
    MusicalLevelLogic* GetLevelLogic() const;
    bool IsRestart() const { return isRestart; }
    void SetRestart(bool restart) { isRestart = restart; }

    void LoadScene();
    void OnSceneLoadedHandler(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void GoToMenu();
    void RestartLevel();
    // The same level again with another track (the radio's next one): the sound is this state's from
    // now on, and the current one is released.
    void PlayNext(Engine::Audio::Sound nextSound, SoundUtils::AudioTrackInfo track,
                  std::shared_ptr<const SoundUtils::LevelTrackAnalysis> analysis);
    void UnloadSceneAsync();
    void OnSceneUnloadedHandler(Engine::Scene& scene);

    void OnDestroy() override;

private:
    void ReleaseTrackSound();
    void SubscribeLoaded();
    void UnsubscribeLoaded();
    void UnsubscribeUnloaded();

    StateMachines::StateMachine* owner_ = nullptr;
    LevelArgsPtr levelArgs_;
    Engine::Ref<SceneEntryPoint> sceneEntryPoint;
    Engine::Ref<MusicalLevelLogic> levelLogic;
    bool isRestart = false;
    int loadedToken_ = 0;
    int unloadedToken_ = 0;
};

} // namespace Korvane::Logic
