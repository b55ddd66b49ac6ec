/*
 * Registers the main scene, whose callback creates one game object per manager and wires up the
 * few that need data. The order matters at both ends: the preferred audio device is set before
 * FmodManager exists, and the loading screen is built before the MainManager that is given a
 * pointer to it. Two helpers build the larger pieces, the achievements lists and the message
 * panel.
 */
#include "Constants/PrefsConstants.h"
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Effects/MSAARemover.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Content/Interface/InterfaceKit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Managers/AchievementsManager.h"
#include "Managers/AppodealAdManager.h"
#include "Managers/DesktopWindow.h"
#include "Managers/GPGAutoCloudSaving.h"
#include "Managers/GPGManager.h"
#include "Managers/MainManager.h"
#include "SoundUtils/FmodManager.h"
#include "UI/LoaderInformer.h"
#include "UI/Screenshots.h"
#include "UI/LoadingScreenView.h"

namespace Korvane::Content {
namespace {

using K = InterfaceKit;

// Over everything, hidden until something shows it; it keeps the log file from the start.
void BuildLoaderInformer() {
    auto& root = Engine::GameObject::Create("LoaderInformer");
    root.AddComponent<Engine::Canvas>().sortingOrder = 100;
    auto& panel = K::Node(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1100, 380});
    K::Glass(panel, 24);
    auto& informer = root.AddComponent<LoaderInformer>();
    // The informer sits on the root but is handed pointers to widgets inside the panel, so a
    // widget that is replaced has to be assigned here again.
    informer.Text = &K::Label(K::Node(panel, "Text", {0.5f, 0.0f}, {0, 130}, {1000, 200}), "", 30, Engine::TextAnchor::MiddleCenter);
    informer.LoadingIndicator = &K::Flat(K::Node(panel, "Indicator", {0.5f, 1.0f}, {-380, -70}, {60, 60}), K::kCyan);
    informer.closeBtn = &K::GlassButton(panel, "Close", "common.close", {0.5f, 1.0f}, {0, -70}, {300, 80});
}

void BuildAchievementsManager() {
    auto& achievements = Engine::GameObject::Create("AchievementsManager").AddComponent<Managers::AchievementsManager>();
    // The level list follows Themes(), so a theme added there gets its entry without a change
    // here. Each entry pairs the theme's name with its level state template, in that order.
    for (const ThemeInfo& theme : Themes()) achievements.allLevels.push_back({theme.name, theme.levelStateTemplate});
    achievements.allCharacters = {kDefaultCarTemplate};
}

} // namespace

// The main scene: the audio manager, the game service's sign-in and sync, the advert manager, the
// achievements, the diagnostics overlay, the main manager and the loading screen, for the whole run.
void RegisterMainScene() {
    Engine::SceneManager::RegisterScene(kMainSceneName, [](Engine::Scene&) {
        // Before the audio systems open their devices.
        Engine::Audio::AudioDevice::SetPreferredName(
            Engine::PlayerPrefs::GetString(Constants::PrefsConstants::prefs_audio_device, ""));
        Engine::GameObject::Create("FmodManager").AddComponent<SoundUtils::FmodManager>();
        Engine::GameObject::Create("MSAARemover").AddComponent<MSAARemover>();
        Engine::GameObject::Create("DesktopWindow").AddComponent<Managers::DesktopWindow>();
        Engine::GameObject::Create("GPGAutoCloudSaving").AddComponent<Managers::GPGAutoCloudSaving>();
        Engine::GameObject::Create("GPGManager").AddComponent<Managers::GPGManager>();
        Engine::GameObject::Create("AppodealAdManager").AddComponent<Managers::AppodealAdManager>();
        BuildAchievementsManager();
        BuildLoaderInformer();
        Engine::GameObject::Create("ScreenshotHotkey").AddComponent<UI::ScreenshotHotkey>();

        // Built complete with its view and then switched off, so it starts hidden; the main
        // manager below holds the pointer through which it can be reached.
        auto& loading = Engine::GameObject::Create("LoadingScreen");
        loading.AddComponent<UI::LoadingScreenView>();
        loading.SetActive(false);

        auto& managerObject = Engine::GameObject::Create("MainManager");
        auto& manager = managerObject.AddComponent<Managers::MainManager>();
        // A list with a single entry: the start menu is the state the game enters with.
        manager.entryState_prefab = {kStartMenuStateTemplate};
        manager.loadingScreen = &loading;
    });
}

} // namespace Korvane::Content
