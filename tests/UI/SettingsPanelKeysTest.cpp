#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Selectable.h"
#include "Managers/QualityManager.h"
#include "UI/MenuFixture.h"
#include "UI/SettingsListElements.h"
#include "UI/SettingsUI.h"

using Engine::KeyCode;

namespace {

class SettingsPanelKeys : public TestSupport::MenuFixture {
protected:
    static Korvane::UI::SettingsUI* Panel() { return Engine::FindObjectOfType<Korvane::UI::SettingsUI>(); }
    static std::string FocusedName() {
        auto* nav = Engine::NavigationGroup::Active();
        auto* focused = nav ? nav->Focused() : nullptr;
        return focused ? focused->gameObject().name() : "";
    }
};

// The car screen reaches the panel by the keys; Left and Right change the focused setting, which
// is stored at once, and Escape closes the panel and gives the keys back to the screen.
TEST_F(SettingsPanelKeys, KeysOpenThePanelChangeASettingAndEscapeClosesIt) {
    ASSERT_EQ(CurrentScreenName(), "CharacterScreen");
    ASSERT_NE(Panel(), nullptr);
    for (int i = 0; i < 6 && FocusedName() != "SettingsButton"; ++i) Press(KeyCode::DownArrow);
    ASSERT_EQ(FocusedName(), "SettingsButton");
    Press(KeyCode::Return);
    Frames(30);
    ASSERT_TRUE(Panel()->IsShown());
    EXPECT_GT(Panel()->group->alpha, 0.9f);
    auto* quality = Engine::FindObjectOfType<Korvane::UI::QualityUI>();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(Engine::NavigationGroup::Active()->Focused(), quality->dropdown.get()); // the panel's first choice
    EXPECT_EQ(quality->dropdown->value(), 1);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(quality->dropdown->value(), 2);
    EXPECT_EQ(Korvane::Managers::QualityManager::CurrQuality(), "QualityLow");
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("QualityCurrent"), "QualityLow");
    Press(KeyCode::Escape);
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen"); // Escape closed the panel, not the screen
    ASSERT_TRUE(RunUntil([] { return !Panel()->group->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(FocusedName(), "SettingsButton"); // back where the player left the screen
}

TEST_F(SettingsPanelKeys, ThePanelGoesWithTheCarAndLevelScreens) {
    auto* module = Module();
    ASSERT_TRUE(module->settingsUI->activeSelf());
    Panel()->ShowMenu();
    module->MoveCameraToLevelsMenu();
    Frames(2);
    EXPECT_TRUE(module->settingsUI->activeSelf());
    module->MoveCameraToLocalTracksMenu();
    Frames(2);
    EXPECT_FALSE(module->settingsUI->activeSelf());
    EXPECT_NE(FocusedName().rfind("Row", 0), std::string::npos) << FocusedName(); // the track list has the keys
    module->MoveCameraToLastPos();
    Frames(2);
    EXPECT_TRUE(module->settingsUI->activeSelf());
    EXPECT_FALSE(Panel()->IsShown()); // closed when its screens were left
}

} // namespace
