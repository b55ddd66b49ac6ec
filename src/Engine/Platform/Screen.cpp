/*
 * Answers display queries from SDL's display 0, falling back to fixed values while video is not
 * initialised or when a query fails.
 */
#include "Engine/Platform/Screen.h"

#include <SDL.h>

namespace Engine {
namespace {
bool neverSleep_ = false;
}

Resolution Screen::currentResolution() {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0)
        return {mode.w, mode.h, mode.refresh_rate};
    return {1280, 720, 60};
}

float Screen::dpi() {
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 96.0f;
}

// The flag is kept even before video is up, but the screen saver is disabled only when video
// already runs.
void Screen::SetNeverSleep() {
    neverSleep_ = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

bool Screen::neverSleep() { return neverSleep_; }

} // namespace Engine
