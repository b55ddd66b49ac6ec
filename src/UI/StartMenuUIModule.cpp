/*
 * Runs the start menu as a chain of screens with a back stack. The Select methods hand their
 * choice to the menu logic and then move on. A forward move goes through MoveTo, which records the
 * place being left, and then Arrive, which swaps the screens, places the camera target and sets
 * the settings panel. Going back pops one stop and calls Arrive directly, so it records nothing
 * new. SelectMode ends the chain by starting the level.
 */
#include "UI/StartMenuUIModule.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/NavigationGroup.h"
#include "Logic/StartMenuLogic.h"
#include "Managers/AppodealAdManager.h"
#include "Managers/MainManager.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/MenuScreen.h"
#include "UI/SelectCharacterUI.h"
#include "UI/SelectLevelUI.h"

namespace Korvane::UI {

void StartMenuUIModule::Start() {
    for (MenuScreen* screen : {characterScreen.get(), levelsScreen.get(), trackSelectMode.get(), localTracksScreen.get(),
                               fileBrowserScreen.get(), modeScreen.get()}) {
        if (!screen) continue;
        screen->HideNow();
        if (Engine::NavigationGroup* nav = screen->navigation.get())
            nav->onBack.Subscribe([this] { MoveCameraToLastPos(); });
    }
    // The first screen has nothing to go back to.
    Arrive(characterScreen.get(), true);
}

void StartMenuUIModule::SelectCharacter(const Engine::TemplateRef& characterPrefab) {
    if (Logic::StartMenuLogic* l = logic.get()) l->SelectCharacter(characterPrefab);
    MoveCameraToLevelsMenu();
}

void StartMenuUIModule::SelectLevel(const Engine::TemplateRef& levelStatePrefab) {
    if (Logic::StartMenuLogic* l = logic.get()) l->SelectLevel(levelStatePrefab);
    MoveCameraToLocalTracksMenu();
}

void StartMenuUIModule::SelectTrack(const SoundUtils::AudioTrackInfo& data) {
    if (Logic::StartMenuLogic* l = logic.get()) l->SelectTrack(data);
    MoveCameraToModeMenu();
}

void StartMenuUIModule::SelectRadio(std::shared_ptr<Logic::RadioPlan> radio, const SoundUtils::AudioTrackInfo& first) {
    if (Logic::StartMenuLogic* l = logic.get()) l->SelectRadio(std::move(radio), first);
    MoveCameraToModeMenu();
}

void StartMenuUIModule::SelectMode(const std::string& mode) {
    Logic::StartMenuLogic* l = logic.get();
    // A second press while the level is already on its way would start it twice.
    if (!l || levelStarting_) return;
    // Nothing in this class clears the flag again, so one module starts a level at most once.
    levelStarting_ = true;
    if (!PlayerInfo::PlayerStorage::CurrData().noAds && Engine::Random::Range(0, 100) < 50)
        Managers::AppodealAdManager::TryShowInterstitial(false);
    if (auto* manager = Managers::MainManager::Instance()) manager->ShowLoadingScreen();
    // The mode has to be stored before the next call, which starts the level from the choices
    // gathered so far.
    l->SelectMode(mode);
    l->StartConfiguratedLevel();
}

void StartMenuUIModule::MoveCameraToCharacterMenu() { MoveTo(characterScreen.get(), true); }

void StartMenuUIModule::MoveCameraToLevelsMenu() { MoveTo(levelsScreen.get(), true); }

// Keeps the settings panel as it was on the screen being left, unlike the other moves, which fix
// it.
void StartMenuUIModule::MoveCameraToTracksMenu() { MoveTo(trackSelectMode.get(), settingsShown_); }

void StartMenuUIModule::MoveCameraToLocalTracksMenu() { MoveTo(localTracksScreen.get(), false); }

void StartMenuUIModule::MoveCameraToFileBrowser() { MoveTo(fileBrowserScreen.get(), false); }

void StartMenuUIModule::MoveCameraToModeMenu() { MoveTo(modeScreen.get(), false); }

void StartMenuUIModule::MoveCameraToLastPos() {
    if (history_.empty()) return;
    // Copied out because pop_back destroys the element.
    Stop stop = history_.back();
    history_.pop_back();
    // With stops A and B recorded, going back arrives at B and leaves A's position here; with only
    // A recorded, A's own position stays.
    lastCameraFollowPos = history_.empty() ? stop.position : history_.back().position;
    Arrive(stop.screen.get(), stop.settingsShown);
}

void StartMenuUIModule::MoveTo(MenuScreen* screen, bool showSettings) {
    if (!screen) return;
    if (Engine::Transform* follow = cameraFollow.get()) {
        lastCameraFollowPos = follow->position();
        // Must run before Arrive, which overwrites current_ and settingsShown_. Without a follow
        // target no stop is recorded, so there is nothing to go back to.
        history_.push_back({follow->position(), current_, settingsShown_});
    }
    Arrive(screen, showSettings);
}

void StartMenuUIModule::Arrive(MenuScreen* screen, bool showSettings) {
    // A move to the screen already shown skips the hide and just shows it again.
    if (MenuScreen* old = current_.get(); old && old != screen) old->Hide();
    current_ = screen;
    if (screen) {
        if (Engine::Transform* follow = cameraFollow.get(); follow && screen->anchor)
            follow->SetPositionAndRotation(screen->anchor->position(), screen->anchor->rotation());
        screen->Show();
    }
    ShowSettings(showSettings);
}

void StartMenuUIModule::ShowSettings(bool shown) {
    settingsShown_ = shown;
    if (Engine::GameObject* settings = settingsUI.get()) settings->SetActive(shown);
}

} // namespace Korvane::UI
