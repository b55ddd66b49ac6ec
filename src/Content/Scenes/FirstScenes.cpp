/*
 * Registers two scenes by name, each with a callback that builds its objects. The first holds just
 * a router component, which receives the names of the two scenes it can lead to. The consent scene
 * is a glass panel whose buttons and back action all call into one AdConsentScreen, which is given
 * the main scene's name as well.
 */
#include "Content/Interface/InterfaceKit.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Managers/loading.h"
#include "UI/AdConsentScreen.h"

namespace Korvane::Content {
namespace {

using K = InterfaceKit;

void BuildConsentScreen() {
    auto& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto& panel = K::Node(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {1100, 620});
    K::Glass(panel, 24);
    auto& screen = panel.AddComponent<UI::AdConsentScreen>();
    screen.mainScene = kMainSceneName;
    K::Label(K::Node(panel, "Title", {0.5f, 0.0f}, {0, 80}, {1000, 70}), "consent.title", 46,
             Engine::TextAnchor::MiddleCenter, K::kWhite, true);
    K::Label(K::Node(panel, "Text", {0.5f, 0.0f}, {0, 250}, {960, 220}),
             "consent.text",
             30, Engine::TextAnchor::MiddleCenter, K::kDim);
    // The handlers capture this Ref and test it before each call, so Close is skipped if Agree or
    // Refuse has left it empty.
    Engine::Ref<UI::AdConsentScreen> target = &screen;
    auto& agree = K::GlassButton(panel, "Agree", "consent.agree", {0.5f, 1.0f}, {-270, -100}, {320, 96}, {0.06f, 0.3f, 0.4f, 0.9f});
    agree.onClick.Subscribe([target] {
        if (target) target->Agree();
        if (target) target->Close();
    });
    auto& refuse = K::GlassButton(panel, "Refuse", "consent.refuse", {0.5f, 1.0f}, {90, -100}, {320, 96});
    refuse.onClick.Subscribe([target] {
        if (target) target->Refuse();
        if (target) target->Close();
    });
    auto& close = K::GlassButton(panel, "Close", "common.close_mark", {1.0f, 0.0f}, {-50, 50}, {70, 70});
    close.onClick.Subscribe([target] { if (target) target->Close(); });
    auto& nav = panel.AddComponent<Engine::NavigationGroup>();
    nav.items = {&agree, &refuse, &close};
    // Going back does the same as the close button: it calls Close alone, without Agree or Refuse.
    nav.onBack.Subscribe([target] { if (target) target->Close(); });
}

} // namespace

// The first scene, which routes to the consent screen or the main scene, and that consent screen.
void RegisterFirstScenes() {
    Engine::SceneManager::RegisterScene(kFirstSceneName, [](Engine::Scene&) {
        auto& router = Engine::GameObject::Create("loading").AddComponent<loading>();
        // Scenes are linked by name only, so these constants must be the ones the scenes are
        // registered under, here and in RegisterMainScene.
        router.mainScene = kMainSceneName;
        router.consentScene = kConsentSceneName;
    });
    Engine::SceneManager::RegisterScene(kConsentSceneName, [](Engine::Scene&) { BuildConsentScreen(); });
}

} // namespace Korvane::Content
