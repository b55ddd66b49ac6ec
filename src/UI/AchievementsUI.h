#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class NavigationGroup;
class Text;
} // namespace Engine

namespace Korvane::UI {

// The achievements panel: every achievement, the unlocked ones with their date.
class AchievementsPanelUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Text> titles;
    Engine::Ref<Engine::Text> dates;
    Engine::Ref<Engine::NavigationGroup> navigation;

    void Open();
    void Close();
    bool IsOpen() const;

    void Awake() override;
    // Fills the lists again after a change of language.
    void Update() override;

private:
    void Fill();
    unsigned languageVersion_ = 0;
};

// The menu's achievements button, shown once the game service's sign-in attempt has completed.
class AchievementsUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<AchievementsPanelUI> panel;

    void OnClick();
    void Start() override;
    // Tab or the pad's north button opens the panel while the button is shown.
    void Update() override;

private:
    Engine::Routine FollowSignIn();
};

} // namespace Korvane::UI
