#include "Content/Interface/InterfaceKit.h"
#include "Content/Menu/MenuInterface.h"
#include "Content/Menu/MenuServices.h"
#include "Content/Menu/MenuSettings.h"
#include "Content/Menu/Showroom.h"
#include "Content/Menu/StoreItems.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "UI/MenuScreen.h"
#include "Logic/SceneEntryPoint.h"
#include "Logic/StartMenuLogic.h"
#include "PlayerInfo/PlayerStore.h"
#include "UI/MenuNoticeView.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::Content {
namespace {

using K = InterfaceKit;

void BuildNotice(Engine::GameObject& canvas) {
    auto& go = K::Node(canvas, "Notice", {0.5f, 0.0f}, {0, 200}, {1300, 150});
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false; // a notice: the pointer goes through to the screen below
    K::Glass(go, 16).style.borderColor = {1.0f, 0.55f, 0.3f, 0.9f};
    auto& fader = go.AddComponent<UIUtils::CanvasGroupASetter>();
    fader.lerpSpeed = 4;
    auto& view = go.AddComponent<UI::MenuNoticeView>();
    view.fader = &fader;
    auto& label = K::Label(K::Node(go, "Text", {0.5f, 0.5f}, {0, 0}, {1240, 140}), "", 30, Engine::TextAnchor::MiddleCenter,
                           {1.0f, 0.75f, 0.55f, 1});
    label.wrap = true; // a long file name must not push the reason off the panel
    view.label = &label;
}

} // namespace

// The menu scene, loaded beside the main scene while the player is in the menus: the showroom,
// the menu's logic and its screens.
void RegisterMenuScene() {
    Engine::SceneManager::RegisterScene(kMenuSceneName, [](Engine::Scene&) {
        Engine::GameObject::Create("SceneEntryPoint").AddComponent<Logic::SceneEntryPoint>();
        // First, so the defaults are granted before any screen asks what the player owns.
        auto& store = Engine::GameObject::Create("PlayerStore").AddComponent<PlayerInfo::PlayerStore>();
        store.defaultCharacters = DefaultCharacters();
        store.defaultLevels = DefaultLevels();
        auto& logic = Engine::GameObject::Create("StartMenuLogic").AddComponent<Logic::StartMenuLogic>();
        const Showroom showroom = BuildShowroom();

        auto& module = Engine::GameObject::Create("StartMenuUIModule").AddComponent<UI::StartMenuUIModule>();
        module.logic = &logic;
        module.cameraFollow = showroom.cameraFollow;

        auto& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        BuildMenuInterface(canvas, module, showroom);
        BuildNotice(canvas);
        BuildMenuServices(canvas);
        BuildMenuSettings(canvas, module, showroom);
    });
}

} // namespace Korvane::Content
