/*
 * Sets up a replay in two steps, one before and one after the content is registered. PrepareReplay
 * reads and checks the recording, overwrites the options with its values and hands it to
 * RaceRecorder, from where ResolveReplayLevel takes it to find the theme. Both return nothing to
 * let the run go on and 2 to stop it.
 */
#include "App/ReplayRun.h"

#include "Content/Themes.h"
#include "Engine/Core/Templates.h"
#include "Engine/Storage/FileHash.h"
#include "Logic/RaceRecorder.h"
#include "PlayerInfo/RunRecording.h"

#include <cstdio>

namespace Korvane::App {

std::optional<int> PrepareReplay(GameOptions& options) {
    PlayerInfo::RunRecording run;
    try {
        run = PlayerInfo::RunRecording::Read(options.replay);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvane: %s\n", e.what());
        return 2;
    }
    const std::string track = options.track.value_or(run.trackPath);
    try {
        // Compares contents, not names, so a moved or renamed copy of the track is accepted.
        if (Engine::HashFileContents(track) != run.track) {
            std::fprintf(stderr, "korvane: %s is not the recorded track (its contents differ); give its file with --track FILE\n",
                         track.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvane: the recorded track cannot be read (%s); give its file with --track FILE\n", e.what());
        return 2;
    }
    options.track = track;
    options.mode = run.mode;
    options.car = run.car;
    // A positive step means fixed frames, and it wins over the command line: with 0.01 recorded
    // and 0.02 given, the message appears and 0.01 is used.
    if (run.frameStep > 0) {
        if (options.frameStepGiven && options.frameStep != run.frameStep)
            std::fprintf(stderr, "korvane: the race was recorded with %g s frames; the replay uses them too\n", run.frameStep);
        options.frameStep = run.frameStep;
    } else {
        std::fprintf(stderr, "korvane: the race was recorded in a window, its frames at the machine's pace; raced again "
                             "with fixed frames it may end on another result\n");
    }
    // Comes last because run is moved from here, and because a failed check above must not leave a
    // replay set.
    Logic::RaceRecorder::SetReplay(std::move(run));
    return std::nullopt;
}

std::optional<int> ResolveReplayLevel(GameOptions& options) {
    const PlayerInfo::RunRecording* run = Logic::RaceRecorder::Replay();
    if (!run) return std::nullopt;
    // Themes without a level state template are skipped, so an empty level name in the recording
    // cannot match one of them.
    for (const Content::ThemeInfo& theme : Content::Themes())
        if (!theme.levelStateTemplate.empty() && theme.levelStateTemplate == run->level) options.level = theme.name;
    if (!options.level) {
        std::fprintf(stderr, "korvane: the recorded level '%s' is not in this game\n", run->level.c_str());
        return 2;
    }
    if (!Engine::Templates::Exists(run->car)) {
        std::fprintf(stderr, "korvane: the recorded car '%s' is not in this game\n", run->car.c_str());
        return 2;
    }
    return std::nullopt;
}

} // namespace Korvane::App
