/*
 * Hands the engine the English and Russian tables; only Russian brings its own plural rule, as a
 * function pointer.
 */
#include "Content/Strings/Strings.h"

#include "Constants/PrefsConstants.h"

namespace Korvane::Content {

void RegisterStrings() {
    using Constants::PrefsConstants;
    Engine::Localization::AddLanguage(PrefsConstants::prefs_lang_english, EnglishStrings());
    Engine::Localization::AddLanguage(PrefsConstants::prefs_lang_russian, RussianStrings(), &RussianPlural);
}

} // namespace Korvane::Content
