#include "Content/Strings/Strings.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Support/HeadlessGui.h"
#include "UI/MenuFixture.h"
#include "UI/SettingsListElements.h"
#include "UI/SettingsUI.h"

#include <memory>

namespace {

using Engine::Localization;

// The menu drawn each frame, as texts follow the language when they are drawn.
class LanguageSwitch : public TestSupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        gui_ = std::make_unique<TestSupport::HeadlessGui>(glm::vec2(1920, 1080));
    }
    void TearDown() override {
        Localization::SetLanguage("English");
        MenuFixture::TearDown();
        gui_.reset();
    }
    std::unique_ptr<TestSupport::HeadlessGui> gui_;
    // The shown text of the first text whose phrase, or text, is the given one.
    static const Engine::Text* TextWithKey(const std::string& key) {
        for (const auto& go : Engine::World::Get().objects())
            if (auto* t = go->GetComponent<Engine::Text>(); t && !go->destroyed() && t->phrase().key == key) return t;
        return nullptr;
    }
    static std::vector<const Engine::Text*> AllTexts() {
        std::vector<const Engine::Text*> texts;
        for (const auto& go : Engine::World::Get().objects())
            if (auto* t = go->GetComponent<Engine::Text>(); t && !go->destroyed()) texts.push_back(t);
        return texts;
    }
};

// Choosing Russian in the open panel re-reads every text of the menu at once, the panel's own
// and the screen behind it; choosing English again brings the English texts back.
TEST_F(LanguageSwitch, TheLanguageListSwitchesEveryMenuTextAtOnce) {
    auto* panel = Engine::FindObjectOfType<Korvane::UI::SettingsUI>();
    ASSERT_NE(panel, nullptr);
    panel->ShowMenu();
    Frames(30);
    auto* language = Engine::FindObjectOfType<Korvane::UI::LanguageUI>();
    ASSERT_NE(language, nullptr);
    std::vector<std::string> raised;
    language->onLanguageChanged.Subscribe([&](const std::string& l) { raised.push_back(l); });
    const Engine::Text* title = TextWithKey("settings.title");
    const Engine::Text* carTitle = TextWithKey("menu.car.title");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(carTitle, nullptr);
    EXPECT_EQ(title->text, "Settings");
    EXPECT_EQ(carTitle->text, "Choose your car");

    language->dropdown->SetValue(1);
    Frames(1);
    EXPECT_EQ(raised, std::vector<std::string>{"Russian"});
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_EQ(title->text, "Настройки");
    EXPECT_EQ(carTitle->text, "Выберите машину");
    const auto& quality = Engine::FindObjectOfType<Korvane::UI::QualityUI>()->dropdown->options;
    EXPECT_EQ(quality.front(), "Высокое");
    // Not one text still English: each followed its key into the Russian table.
    for (const Engine::Text* t : AllTexts())
        if (!t->phrase().empty()) { EXPECT_EQ(t->text, Localization::Text(t->phrase())) << t->phrase().key; }
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Language"), "Russian");

    language->dropdown->SetValue(0);
    Frames(1);
    EXPECT_EQ(title->text, "Settings");
    EXPECT_EQ(quality.front(), "High");
}

// Every text and list option that the menu and the level interface show by key has that key in
// the tables: a missing one would show its key to the player.
TEST_F(LanguageSwitch, EveryKeyTheInterfaceUsesIsInTheTables) {
    const auto& english = Korvane::Content::EnglishStrings();
    auto known = [&](const Engine::Phrase& p) {
        return english.contains(p.count ? Localization::CountedKey("English", p.key, *p.count) : p.key);
    };
    Module()->MoveCameraToModeMenu(); // the screens build as they are reached
    ASSERT_NE(Engine::Templates::Instantiate(Korvane::Content::kLevelInterfaceTemplate), nullptr); // HUD, pause, end
    Frames(2);
    std::size_t keyed = 0;
    for (const auto& go : Engine::World::Get().objects()) {
        if (go->destroyed()) continue;
        if (auto* t = go->GetComponent<Engine::Text>(); t && !t->phrase().empty()) {
            ++keyed;
            EXPECT_TRUE(known(t->phrase())) << go->name() << ": " << t->phrase().key;
        }
        if (auto* d = go->GetComponent<Engine::Dropdown>())
            for (const std::string& key : d->optionKeys()) {
                if (!key.empty()) { EXPECT_TRUE(english.contains(key)) << go->name() << ": " << key; }
            }
    }
    EXPECT_GT(keyed, 60u);
}

} // namespace
