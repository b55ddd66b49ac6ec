#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Logic/SceneEntryPoint.h"
#include "Logic/StartMenuLogic.h"
#include "UI/DevMenu.h"

namespace Korvane::Content {

// The menu scene, loaded beside the main scene while the player is in the menus.
void RegisterMenuScene() {
    Engine::SceneManager::RegisterScene(kMenuSceneName, [](Engine::Scene&) {
        Engine::GameObject::Create("SceneEntryPoint").AddComponent<Logic::SceneEntryPoint>();
        Engine::GameObject::Create("StartMenuLogic").AddComponent<Logic::StartMenuLogic>();
        Engine::GameObject::Create("DevMenu").AddComponent<UI::DevMenu>();
    });
}

} // namespace Korvane::Content
