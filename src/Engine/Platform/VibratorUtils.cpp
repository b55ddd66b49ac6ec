#include "Engine/Platform/VibratorUtils.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

SDL_GameController*& Pad() {
    static SDL_GameController* pad = nullptr;
    return pad;
}

// The pad in use, reopened when it was unplugged; null when none is connected.
SDL_GameController* ConnectedPad() {
    auto& pad = Pad();
    if (pad && SDL_GameControllerGetAttached(pad)) return pad;
    if (pad) SDL_GameControllerClose(pad);
    pad = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i)
        if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    return pad;
}

} // namespace

void VibratorUtils::Init() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("Game pads are unavailable: ") + SDL_GetError());
}

void VibratorUtils::Vibrate(int milliseconds) {
    if (milliseconds <= 0 || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_GameController* pad = ConnectedPad())
        SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds)); // a pad without motors says no; fine
}

} // namespace Engine
