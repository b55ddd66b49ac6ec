#include "UI/AchievementsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Managers/AchievementsManager.h"
#include "Managers/GPGManager.h"

namespace Korvane::UI {

void AchievementsPanelUI::Awake() { gameObject().SetActive(false); }

bool AchievementsPanelUI::IsOpen() const { return gameObject().activeSelf(); }

void AchievementsPanelUI::Open() {
    std::string names, when;
    if (auto* manager = Managers::AchievementsManager::Instance()) {
        manager->CheckAchievements();
        for (const auto& entry : manager->List()) {
            names += entry.title + "\n";
            when += (entry.unlockedOn.empty() ? std::string("locked") : entry.unlockedOn) + "\n";
        }
    }
    if (Engine::Text* t = titles.get()) t->text = names;
    if (Engine::Text* t = dates.get()) t->text = when;
    gameObject().SetActive(true);
    if (Engine::NavigationGroup* nav = navigation.get()) nav->Focus();
}

void AchievementsPanelUI::Close() { gameObject().SetActive(false); }

void AchievementsUI::Start() {
    if (Engine::GameObject* go = button.get()) go->SetActive(false);
    StartCoroutine(FollowSignIn());
}

Engine::Routine AchievementsUI::FollowSignIn() {
    while (true) {
        if (Engine::GameObject* go = button.get()) go->SetActive(Managers::GPGManager::IsAuthenticated());
        co_await Engine::WaitForSecondsRealtime{0.2};
    }
}

void AchievementsUI::Update() {
    const Engine::GameObject* go = button.get();
    if (!go || !go->activeSelf() || Engine::NavigationGroup::TextInputFocused()) return;
    if (AchievementsPanelUI* p = panel.get(); p && p->IsOpen()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Tab) || Engine::Input::GetKeyDown(Engine::KeyCode::GamepadNorth)) OnClick();
}

void AchievementsUI::OnClick() {
    if (AchievementsPanelUI* p = panel.get()) p->Open();
}

} // namespace Korvane::UI
