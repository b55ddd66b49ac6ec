/*
 * Lets the player choose the saved-games folder and reports how signing in to it went. A folder
 * picked in the browser is checked, stored in the preferences and followed by a sign-in, whose
 * result arrives through the OnAuth event. That event and the opening of the panel both redraw the
 * label, which prefers the outcome of the last choice over the plain folder.
 */
#include "UI/CloudFolderUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Managers/GPGManager.h"
#include "UI/FileBrowserUI.h"

#include <cstdlib>

namespace Korvane::UI {
namespace {

using Engine::SavedGamesFolder;
using Managers::GPGManager;

// Where the browser opens: the folder in use, else the home folder.
std::filesystem::path PickerStart() {
    // A configured folder that has become unusable is passed over, as is an unset or empty HOME;
    // the root is the last resort.
    if (auto folder = SavedGamesFolder::ConfiguredFolder(); folder && SavedGamesFolder::Unusable(*folder).empty()) return *folder;
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return "/";
}

} // namespace

void CloudFolderUI::OnEnable() {
    // The handler captures this, so the subscription number is kept for OnDisable to remove it.
    authSubscription_ = GPGManager::OnAuth.Subscribe([this](bool success) {
        // Only a sign-in started from this panel sets an outcome; other sign-in events just
        // refresh the label.
        if (awaitingSignIn_) {
            awaitingSignIn_ = false;
            const auto folder = SavedGamesFolder::ConfiguredFolder();
            if (folder && success) outcome_ = {"cloud.signed_in", {folder->string()}};
            else if (folder) outcome_ = {"cloud.not_signed_in", {folder->string()}};
        }
        ShowFolder();
    });
    ShowFolder();
}

void CloudFolderUI::OnDisable() {
    GPGManager::OnAuth.Unsubscribe(authSubscription_);
    // Forgotten on closing, so the next opening shows the folder itself.
    outcome_ = {};
}

void CloudFolderUI::OpenPicker() {
    Engine::GameObject* overlay = picker.get();
    if (!overlay) return;
    overlay->SetActive(true);
    Engine::NavigationGroup::ConsumeKeysThisFrame(); // the Enter that opened it
    if (FileBrowserUI* b = browser.get()) b->Open(PickerStart());
}

void CloudFolderUI::ClosePicker() {
    Engine::GameObject* overlay = picker.get();
    // Use and StopUsing call this whether or not the picker is open; without the check the focus
    // would jump to chooseButton for no reason.
    if (!overlay || !overlay->activeSelf()) return;
    overlay->SetActive(false);
    if (Engine::NavigationGroup* nav = panelNavigation.get()) nav->Focus(chooseButton.get());
    // The key that closed the picker must not act on the panel as well.
    Engine::NavigationGroup::ConsumeKeysThisFrame();
}

void CloudFolderUI::Use(const std::filesystem::path& folder) {
    // Checked before anything is stored, so a rejected folder leaves the earlier one in place.
    if (const std::string why = SavedGamesFolder::Unusable(folder); !why.empty()) {
        // The picker stays open: the player chooses again.
        if (FileBrowserUI* b = browser.get()) b->Status({"cloud.not_this_one", {why}});
        return;
    }
    ClosePicker();
    // An absolute path keeps its meaning when the program is started from another directory, and
    // normalising tidies it: /data/a/../saves becomes /data/saves.
    SignIn(std::filesystem::absolute(folder).lexically_normal().string());
}

void CloudFolderUI::StopUsing() {
    ClosePicker();
    SignIn("");
}

void CloudFolderUI::SignIn(const std::string& folder) {
    Engine::PlayerPrefs::SetString(SavedGamesFolder::prefs_cloudFolder, folder);
    Engine::PlayerPrefs::Save();
    // The preference, the outcome and the waiting flag are all set before signing in, so the
    // handler finds them right even if the event fires during the call. An empty folder expects no
    // result and shows its message instead.
    outcome_ = folder.empty() ? Engine::Phrase{"cloud.off"} : Engine::Phrase{};
    awaitingSignIn_ = !folder.empty();
    GPGManager::SignIn(); // a sign-in that succeeds syncs at once
}

void CloudFolderUI::ShowFolder() {
    Engine::Text* label = folderLabel.get();
    if (!label) return;
    // The environment's folder is shown ahead of everything else, even the outcome of a choice
    // made here.
    if (auto env = SavedGamesFolder::EnvironmentFolder()) {
        label->SetPhrase({"cloud.folder_from_environment", {env->string()}});
        return;
    }
    if (!outcome_.empty()) {
        label->SetPhrase(outcome_);
        return;
    }
    const auto folder = SavedGamesFolder::ConfiguredFolder();
    if (!folder) label->SetPhrase({"cloud.no_folder"});
    else if (GPGManager::IsSignedIn()) label->text = folder->string();
    else label->SetPhrase({"cloud.folder_unreachable", {folder->string()}});
}

} // namespace Korvane::UI
