#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Managers/AppodealAdManager.h"
#include "Managers/GPGAutoCloudSaving.h"
#include "Managers/GPGManager.h"
#include "Managers/MainManager.h"
#include "SoundUtils/FmodManager.h"
#include "UI/LoadingScreenView.h"

namespace Korvane::Content {

// The main scene: the audio manager, the game service's sign-in and sync, the advert manager, the
// main manager and the loading screen, for the whole run.
void RegisterMainScene() {
    Engine::SceneManager::RegisterScene(kMainSceneName, [](Engine::Scene&) {
        Engine::GameObject::Create("FmodManager").AddComponent<SoundUtils::FmodManager>();
        Engine::GameObject::Create("GPGAutoCloudSaving").AddComponent<Managers::GPGAutoCloudSaving>();
        Engine::GameObject::Create("GPGManager").AddComponent<Managers::GPGManager>();
        Engine::GameObject::Create("AppodealAdManager").AddComponent<Managers::AppodealAdManager>();

        auto& loading = Engine::GameObject::Create("LoadingScreen");
        loading.AddComponent<UI::LoadingScreenView>();
        loading.SetActive(false);

        auto& managerObject = Engine::GameObject::Create("MainManager");
        auto& manager = managerObject.AddComponent<Managers::MainManager>();
        manager.entryState_prefab = {kStartMenuStateTemplate};
        manager.loadingScreen = &loading;
    });
}

} // namespace Korvane::Content
