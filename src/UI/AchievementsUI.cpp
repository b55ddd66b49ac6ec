/*
 * Lists the achievements in two text columns and runs the menu button that opens the list. A
 * routine polls the sign-in state to show or hide the button, and the key shortcut works only
 * while the button is active. Click and key both end in Open, which runs the achievement check,
 * fills the columns and then shows the panel.
 */
#include "UI/AchievementsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Managers/AchievementsManager.h"
#include "Managers/GPGManager.h"

namespace Korvane::UI {

// The panel starts hidden. The object's active flag is the only record of being open, which is
// what IsOpen reads.
void AchievementsPanelUI::Awake() { gameObject().SetActive(false); }

bool AchievementsPanelUI::IsOpen() const { return gameObject().activeSelf(); }

void AchievementsPanelUI::Open() {
    // The check comes before Fill so that whatever it unlocks is already in the list being shown.
    if (auto* manager = Managers::AchievementsManager::Instance()) manager->CheckAchievements();
    Fill();
    gameObject().SetActive(true);
    if (Engine::NavigationGroup* nav = navigation.get()) nav->Focus();
}

void AchievementsPanelUI::Update() {
    // Fill stores the version it used, so the texts are rebuilt once per change rather than every
    // frame.
    if (languageVersion_ != Engine::Localization::Version()) Fill();
}

void AchievementsPanelUI::Fill() {
    languageVersion_ = Engine::Localization::Version();
    std::string names, when;
    if (auto* manager = Managers::AchievementsManager::Instance()) {
        for (const auto& entry : manager->List()) {
            // Each entry adds one line break to both columns, which keeps a title level with its
            // date; an entry without a date gets the locked text to hold its row.
            names += Engine::Localization::Text(entry.title) + "\n";
            when += (entry.unlockedOn.empty() ? Engine::Localization::Get("achievements.locked") : entry.unlockedOn) + "\n";
        }
    }
    if (Engine::Text* t = titles.get()) t->text = names;
    if (Engine::Text* t = dates.get()) t->text = when;
}

void AchievementsPanelUI::Close() { gameObject().SetActive(false); }

void AchievementsUI::Start() {
    if (Engine::GameObject* go = button.get()) go->SetActive(false);
    StartCoroutine(FollowSignIn());
}

Engine::Routine AchievementsUI::FollowSignIn() {
    while (true) {
        // The state is read again five times a second, so the button also disappears after a
        // sign-out.
        if (Engine::GameObject* go = button.get()) go->SetActive(Managers::GPGManager::IsAuthenticated());
        co_await Engine::WaitForSecondsRealtime{0.2};
    }
}

void AchievementsUI::Update() {
    const Engine::GameObject* go = button.get();
    // Keys typed into a text field must not open the panel, and an open panel must not be opened
    // and refilled again.
    if (!go || !go->activeSelf() || Engine::NavigationGroup::TextInputFocused()) return;
    if (AchievementsPanelUI* p = panel.get(); p && p->IsOpen()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Tab) || Engine::Input::GetKeyDown(Engine::KeyCode::GamepadNorth)) OnClick();
}

void AchievementsUI::OnClick() {
    if (AchievementsPanelUI* p = panel.get()) p->Open();
}

} // namespace Korvane::UI
