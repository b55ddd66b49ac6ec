/*
 * Checks how the game's language is picked from locale text, environment variables, the stored
 * preference and an explicit choice. The first non-empty locale variable is mapped to Russian or
 * English, and a stored value overrides it only when it names a known language. ApplyStored then
 * writes the result back, so the file and the language in use agree. The environment and the
 * current language belong to the whole process, so the tests put them back.
 */
#include "Managers/LanguageManager.h"

#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using Korvane::Managers::LanguageManager;

TEST(LanguageManagerLocale, RussianOnlyForTheRussianLanguage) {
    // The language part must be exactly "ru" in either case, followed by a separator or the end.
    // So "RU_ru" matches, while "rue_UA" and the single letter "r" do not.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"ru", "Russian"},        {"ru-UA", "Russian"},        {"RU_ru", "Russian"},
        {"ru@latin", "Russian"},    {"ru.KOI8-R", "Russian"}, {"en_US.UTF-8", "English"},  {"de_DE", "English"},
        {"C", "English"},           {"POSIX", "English"},     {"", "English"},             {"rue_UA", "English"},
        {"r", "English"},           {"uk_UA.UTF-8", "English"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageManager::ForLocale(locale), language) << locale;
}

// The locale variables for one test, put back afterwards.
class LocaleVariables {
public:
    LocaleVariables() {
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    }
    ~LocaleVariables() {
        // An empty optional means the variable was not set, so it is removed again instead of
        // being left as an empty string.
        for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Uses the same index as kNames.
    std::optional<std::string> saved_[3];
};

TEST(LanguageManagerLocale, LcAllThenLcMessagesThenLang) {
    LocaleVariables restore;
    struct Case {
        const char *all, *messages, *lang, *expected;
    };
    // The third case shows that an empty variable is passed over like an unset one, and the last
    // that LC_ALL wins even when the other two agree.
    for (const Case& c : {Case{"ru_RU.UTF-8", "en_US", "en_US", "ru_RU.UTF-8"}, Case{nullptr, "ru_RU", "en_GB", "ru_RU"},
                          Case{"", "", "ru_UA.UTF-8", "ru_UA.UTF-8"}, Case{"en_GB", "ru_RU", "ru_RU", "en_GB"}}) {
        LocaleVariables::Set("LC_ALL", c.all);
        LocaleVariables::Set("LC_MESSAGES", c.messages);
        LocaleVariables::Set("LANG", c.lang);
        EXPECT_EQ(Engine::PlatformInfo::MessagesLocale(), c.expected);
    }
}

struct StoredCase {
    const char* name;
    // No value means the key is absent, while an empty string is a stored value that has to be
    // replaced.
    std::optional<std::string> stored;
    const char* locale;
    const char* expected; // in use and stored afterwards
};

class LanguageManagerStored : public testing::TestWithParam<StoredCase> {
protected:
    // The language is static, and the test of a refused choice expects to find English.
    void TearDown() override { Engine::Localization::SetLanguage("English"); }
    TestSupport::TempHome home;
    LocaleVariables restore;
};

// A first start follows the system; a stored language wins over it; a stored value that is no
// language is replaced by the system's, in the file too.
TEST_P(LanguageManagerStored, TheStoredLanguageElseTheSystemsIsUsedAndKept) {
    const StoredCase& c = GetParam();
    // LC_ALL outranks the other two variables, so they need no clearing.
    LocaleVariables::Set("LC_ALL", c.locale);
    if (c.stored) Engine::PlayerPrefs::SetString("Language", *c.stored);
    Engine::PlayerPrefs::Save();
    // Rereads the file so that ApplyStored starts from what is on disk, as a new run would. The
    // second reload shows that the result was written there.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(LanguageManager::ApplyStored(), c.expected);
    EXPECT_EQ(Engine::Localization::Language(), c.expected);
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Language"), c.expected);
}

// Stored names are matched exactly, unlike locales: "russian" is rejected, and en_US then gives
// English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageManagerStored,
    testing::Values(StoredCase{"FirstStartRussianSystem", std::nullopt, "ru_RU.UTF-8", "Russian"},
                    StoredCase{"FirstStartOtherSystem", std::nullopt, "en_US.UTF-8", "English"},
                    StoredCase{"StoredBeatsTheSystem", std::string("English"), "ru_RU.UTF-8", "English"},
                    StoredCase{"StoredRussian", std::string("Russian"), "C", "Russian"},
                    StoredCase{"GarbageReplaced", std::string("Klingon"), "ru_RU.UTF-8", "Russian"},
                    StoredCase{"EmptyReplaced", std::string(""), "de_DE", "English"},
                    StoredCase{"CaseMatters", std::string("russian"), "en_US", "English"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageManagerChoose, AnUnknownLanguageIsRefusedAndNothingIsStored) {
    TestSupport::TempHome home;
    EXPECT_FALSE(LanguageManager::Choose("Klingon"));
    // A refused name must leave no key behind, otherwise the next start would find a stored value
    // the player never chose.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(Engine::Localization::Language(), "English");
}

} // namespace
