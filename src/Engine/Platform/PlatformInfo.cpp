/*
 * Tells mobile from desktop by SDL's platform name unless an override is set, and finds the
 * message locale from the environment before asking SDL.
 */
#include "Engine/Platform/PlatformInfo.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace Engine {

bool PlatformInfo::IsMobilePlatform() {
    if (mobileOverride_) return *mobileOverride_;
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

std::string PlatformInfo::MessagesLocale() {
    // An empty variable counts as unset: with LC_ALL empty and LANG=de_DE.UTF-8, the latter is
    // returned whole, encoding suffix included.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    std::string first;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) first = locales[0].language;
        SDL_free(locales);
    }
    return first;
}

} // namespace Engine
