#pragma once
#include <string>
#include "App/CommandLine.h"

namespace Korvane::App {

// The first of the build's demo tracks (by file name), or "" when none is installed.
std::string FirstDemoTrack();

// Plays the game: the window (or headless), the main scene, and the level the options name.
int RunGame(GameOptions options);

} // namespace Korvane::App
