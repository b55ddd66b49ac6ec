#include "UI/SettingsUI.h"

#include "Effects/GaussianBlur.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/NavigationGroup.h"

#include <algorithm>

namespace Korvane::UI {

SettingsUI::MenuState::MenuState(Engine::Ref<Engine::CanvasGroup> g, float target, float speed)
    : group(std::move(g)), targetAlpha(target), lerpSpeed(speed) {}

void SettingsUI::MenuState::UpdateState() {
    Engine::CanvasGroup* g = group.get();
    if (!g) return;
    const float t = std::clamp(lerpSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    g->alpha = g->alpha + (targetAlpha - g->alpha) * t;
    if (g->alpha < 0.015f) {
        g->gameObject().SetActive(false);
        if (owner_) owner_->SetState(nullptr); // last: this state goes with it
    }
}

void SettingsUI::Awake() { menuStateMachine = std::make_unique<StateMachines::StateMachine>(); }

void SettingsUI::Start() {
    // Active but unseen, so its elements start and write back what they show.
    if (Engine::CanvasGroup* g = group.get()) {
        g->alpha = 0;
        SetReachable(*g, false);
    }
    if (Engine::NavigationGroup* nav = navigation.get()) nav->SetEnabled(false);
}

void SettingsUI::SetReachable(Engine::CanvasGroup& g, bool reachable) {
    g.interactable = reachable;
    g.blocksRaycasts = reachable;
}

void SettingsUI::Update() { menuStateMachine->UpdateMachine(); }

void SettingsUI::LateUpdate() {
    // The blur switches itself off in its own update; on again for every frame the panel shows.
    Engine::CanvasGroup* g = group.get();
    if (GaussianBlur* blur = backgroundBlur.get(); blur && g && g->gameObject().activeInHierarchy() && g->alpha > 0.015f)
        blur->SetEnabled(true);
}

void SettingsUI::OnDisable() {
    // Leaving the car and level screens closes the panel at once.
    menuStateMachine->SetState(nullptr);
    if (Engine::NavigationGroup* nav = navigation.get()) nav->SetEnabled(false);
    if (Engine::CanvasGroup* g = group.get()) {
        g->alpha = 0;
        g->gameObject().SetActive(false);
    }
}

bool SettingsUI::IsShown() const {
    auto* state = dynamic_cast<MenuState*>(menuStateMachine->State().get());
    return state && state->targetAlpha == 1.0f;
}

void SettingsUI::ShowMenu() {
    if (Engine::CanvasGroup* g = group.get()) {
        g->gameObject().SetActive(true);
        SetReachable(*g, true);
    }
    if (Engine::NavigationGroup* nav = navigation.get()) nav->SetEnabled(true);
    menuStateMachine->SetState(std::make_shared<MenuState>(group, 1.0f, lerpSpeed));
}

void SettingsUI::HideMenu() {
    // Fading out, it takes neither the pointer nor the keys.
    if (Engine::CanvasGroup* g = group.get()) SetReachable(*g, false);
    if (Engine::NavigationGroup* nav = navigation.get()) nav->SetEnabled(false);
    menuStateMachine->SetState(std::make_shared<MenuState>(group, 0.0f, lerpSpeed));
}

void SettingsUI::ToggleMenu() {
    auto* state = dynamic_cast<MenuState*>(menuStateMachine->State().get());
    if (!state || state->targetAlpha == 0.0f) ShowMenu();
    else HideMenu();
}

} // namespace Korvane::UI
