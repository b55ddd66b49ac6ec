#pragma once
#include <string>

namespace Korvane::Managers {

// Which language the interface speaks: the stored "Language" preference, or on a first start the
// system's (Russian for a Russian locale, English otherwise).
class LanguageManager {
public:
    // "Russian" for a locale of the Russian language ("ru", "ru_RU.UTF-8", "ru-UA"), else "English".
    static std::string ForLocale(const std::string& locale);
    // Makes the stored language the one in use; a missing or unknown stored value is replaced by the
    // system's language (and saved). Returns the language in use.
    static std::string ApplyStored();
    // Chooses a language, stores it and uses it at once; false for a language with no table.
    static bool Choose(const std::string& language);
};

} // namespace Korvane::Managers
