#pragma once
#include "App/CommandLine.h"

#include <optional>

namespace Korvane::App {

// Sets a run up to race a recorded run again (`--replay FILE`): its track, car, mode and frame
// step, and the recording the level steers by. An exit code when it cannot: the file is not a
// usable recording or the track's file is not the recorded one.
std::optional<int> PrepareReplay(GameOptions& options);
// Once the content is registered: the recording's level theme; an exit code when this game has no
// such level or car.
std::optional<int> ResolveReplayLevel(GameOptions& options);

} // namespace Korvane::App
