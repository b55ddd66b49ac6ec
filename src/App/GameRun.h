#pragma once
#include "App/CommandLine.h"

namespace Korvane::App {

// Plays the game: the window (or headless), the main scene, and the level the options name.
int RunGame(GameOptions options);

} // namespace Korvane::App
