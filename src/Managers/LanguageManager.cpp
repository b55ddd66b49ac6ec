/*
 * Picks the interface language and keeps the preference in step with it. ApplyStored tries the
 * saved value first, then the one ForLocale derives from the system locale, then English; the last
 * two go through Choose, which also stores them.
 */
#include "Managers/LanguageManager.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PlatformInfo.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"

#include <cctype>

namespace Korvane::Managers {
using Constants::PrefsConstants;
using Engine::Localization;

std::string LanguageManager::ForLocale(const std::string& locale) {
    // The third character must end the language code, so "ru_RU" matches and "run" does not; an
    // empty locale gives English.
    const bool russian = locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'r' &&
                         std::tolower(static_cast<unsigned char>(locale[1])) == 'u' &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.' || locale[2] == '@');
    return russian ? PrefsConstants::prefs_lang_russian : PrefsConstants::prefs_lang_english;
}

bool LanguageManager::Choose(const std::string& language) {
    // Tried before storing, so a refused language does not reach the preferences.
    if (!Localization::SetLanguage(language)) return false;
    Engine::PlayerPrefs::SetString(PrefsConstants::prefs_language_current, language);
    Engine::PlayerPrefs::Save();
    return true;
}

std::string LanguageManager::ApplyStored() {
    const std::string stored = Engine::PlayerPrefs::GetString(PrefsConstants::prefs_language_current, "");
    if (Localization::SetLanguage(stored)) return stored;
    const std::string chosen = ForLocale(Engine::PlatformInfo::MessagesLocale());
    if (!stored.empty()) Engine::Log::Warning("The stored language \"" + stored + "\" is unknown; using " + chosen);
    if (!Choose(chosen)) Choose(PrefsConstants::prefs_lang_english);
    return Localization::Language();
}

} // namespace Korvane::Managers
