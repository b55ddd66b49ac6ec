#include "Engine/Platform/PlatformInfo.h"

#include <SDL.h>
#include <cstring>

namespace Engine {

bool PlatformInfo::IsMobilePlatform() {
    if (mobileOverride_) return *mobileOverride_;
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

} // namespace Engine
