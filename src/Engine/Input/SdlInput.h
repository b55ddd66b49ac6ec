#pragma once

union SDL_Event;

namespace Engine {

// Feeds SDL's events into Input: keyboard, mouse, touches, game pads, the accelerometer where
// SDL has one, the window's size, and the application's pause and resume (focus lost or the app
// sent to the background; focus regained or brought back).
class SdlInput {
public:
    static void ProcessEvent(const SDL_Event& event);
};

} // namespace Engine
