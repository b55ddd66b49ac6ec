#include "Managers/loading.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Storage/PlayerPrefs.h"

std::string loading::NextScene() const {
    if (!Engine::Advertising::Provider()) return mainScene;
    return Engine::PlayerPrefs::GetInt(prefs_resultGdpr, 0) != 0 ? mainScene : consentScene;
}

void loading::Start() {
    // Replaced on a later frame: a scene cannot be destroyed while its own component runs.
    Engine::SceneManager::LoadSceneAsync(NextScene());
    Engine::SceneManager::UnloadSceneAsync(gameObject().scene()->name());
}
