// Peak resident memory of a level set up and raced on a 5-minute, a 60-minute and a 2-hour track,
// each in a child process of its own so the peaks do not mix, with the worst frame of each race.
// The long tracks are a demo track repeated (stream-copied by FFmpeg, no re-encoding) into a
// temporary folder at run time.
//   bench_level_memory [--race-seconds S] [--theme THEME]
#include "LevelRun.h"
#include "Content/Content.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Themes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/DataFolders.h"
#include "Logic/LevelChoice.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {
using namespace Korvane;
using Clock = std::chrono::steady_clock;
using BenchSupport::kFrame;
constexpr const char* kDemoTrack = "neon-drift.ogg";

// The goal is in units of 1024 kB, like the measured peak it is compared with.
struct TrackGoal {
    const char* name;
    double seconds;
    double goalMb;
};

// The decoder refuses anything longer than two hours: the longest track stays just inside.
constexpr TrackGoal kTracks[] = {{"5 min", 5 * 60, 120}, {"60 min", 60 * 60, 500}, {"2 h", 2 * 60 * 60 - 5, 900}};

// Serves both the shell commands and the lines of FFmpeg's list file, so that paths with spaces
// stay in one piece.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// `seconds` of the demo track repeated, as one Ogg file.
std::string MakeTrack(const std::filesystem::path& dir, double seconds) {
    const std::string demo = (Engine::DataFolders::Assets() / "music" / kDemoTrack).string();
    const std::filesystem::path list = dir / "list.txt";
    {
        // The inner block closes the stream, so the list is fully on disk before FFmpeg opens it.
        std::ofstream out(list);
        // Counts on a demo track of about 140 s, with one entry to spare: 300 s gives 3 + 1 = 4
        // entries. The -t option below cuts off the excess.
        for (int i = 0; i < int(std::ceil(seconds / 140.0)) + 1; ++i) out << "file " << Quote(demo) << "\n";
    }
    const std::filesystem::path track = dir / ("track-" + std::to_string(int(seconds)) + ".ogg");
    // The option -safe 0 lets the list name files by absolute path.
    const std::string command = "ffmpeg -v error -y -f concat -safe 0 -i " + Quote(list.string()) + " -t " +
                                std::to_string(seconds) + " -c copy " + Quote(track.string());
    return std::system(command.c_str()) == 0 ? track.string() : "";
}

// Linux reports this in kilobytes. It is a high-water mark that does not fall, so the readings
// after the menu, the set-up and the race can only grow.
long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The child: sets the level up on `track`, races `raceSeconds`, prints one line of figures.
int RaceChild(const std::string& track, const std::string& theme, double raceSeconds) {
    // The parent scans seven numbers from the very start of this process's output, so nothing else
    // may be printed there before them.
    Engine::Log::SetEcho(false);
    Content::RegisterAll();
    UI::Modules::SplineCarModules::ControlUI::SetAutoplay(true);
    auto& world = Engine::World::Get();
    BenchSupport::OpenMenu();
    const long menuKb = PeakKb();
    // The set-up time runs until StartLevel returns, so it includes the frames played while
    // waiting for the car.
    auto start = Clock::now();
    Logic::MusicalLevelLogic* level = BenchSupport::StartLevel(theme, track);
    if (!level) return 1;
    const double setupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long setupKb = PeakKb();
    std::vector<double> frameMs;
    const double raceStart = Engine::Time::time();
    // The limit is in game time, not wall time: at 1/60 s a frame, 20 s is about 1200 frames
    // however slow the machine is. Reaching the outro ends the race earlier.
    while (Engine::Time::time() - raceStart < raceSeconds && !level->Judge()->IsOutro()) {
        auto f0 = Clock::now();
        world.Frame(kFrame);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    // With 1200 sorted frames this is index 1188, which leaves 11 slower ones. The index stays
    // below the size for any list that is not empty.
    const double p99 = frameMs.empty() ? 0 : frameMs[frameMs.size() * 99 / 100];
    const double worst = frameMs.empty() ? 0 : frameMs.back();
    // The order and number of these fields must match the fscanf in main.
    std::printf("%ld %ld %ld %.1f %.3f %.3f %zu\n", menuKb, setupKb, PeakKb(), setupMs, p99, worst, frameMs.size());
    std::fflush(stdout);
    // Comes after the last reading, so tearing the world down is not in the figures. A crash here
    // still fails the track through the exit status.
    world.Reset();
    return 0;
}

} // namespace

// The same program is parent and child. The parent makes each track, starts itself again with
// --child to race it, and turns the line it gets back into a table row.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    double raceSeconds = 20;
    std::string theme = "Vega";
    // Looks at each argument with its successor, so a flag given last without a value is ignored.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--race-seconds") raceSeconds = std::atof(args[i + 1].c_str());
        if (args[i] == "--theme") theme = args[i + 1];
    }
    // Handled before any registration, because RaceChild does its own. The third argument is the
    // theme's state template, not its name.
    if (args.size() == 4 && args[0] == "--child") return RaceChild(args[1], args[2], std::atof(args[3].c_str()));
    Content::RegisterAll();
    const Content::ThemeInfo* info = Content::FindTheme(theme);
    if (!info || info->levelStateTemplate.empty()) {
        std::fprintf(stderr, "level_memory: no built theme \"%s\"\n", theme.c_str());
        return 2;
    }
    const std::string stateTemplate = info->levelStateTemplate;
    // The path of the running binary itself, which does not depend on the working directory or on
    // how the program was called.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    // A writable array, because mkdtemp replaces the X characters in place.
    char home[] = "/tmp/korvane-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(home);
    // The children inherit both variables through popen, so they must be set before the loop.
    setenv("KORVANE_HOME", dir.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("Peak resident memory of a level set up and raced %.0f s (theme %s), one child process per track\n",
                raceSeconds, theme.c_str());
    std::printf("%-7s %10s %10s %12s %9s %10s %11s %12s\n", "track", "menu MB", "set-up MB", "peak MB", "goal MB",
                "set-up s", "p99 frame", "worst frame");
    int failures = 0;
    for (const TrackGoal& t : kTracks) {
        const std::string track = MakeTrack(dir, t.seconds);
        if (track.empty()) {
            std::printf("%-7s cannot be made (is ffmpeg installed?)\n", t.name);
            ++failures;
            continue;
        }
        // The child is this program started afresh, so it holds nothing of the parent's.
        const std::string command = Quote(self) + " --child " + Quote(track) + " " + Quote(stateTemplate) + " " +
                                    std::to_string(raceSeconds);
        FILE* child = popen(command.c_str(), "r");
        long menuKb = 0, setupKb = 0, peakKb = 0;
        double setupMs = 0, p99 = 0, worst = 0;
        std::size_t frames = 0;
        const bool read = child && std::fscanf(child, "%ld %ld %ld %lf %lf %lf %zu", &menuKb, &setupKb, &peakKb, &setupMs,
                                               &p99, &worst, &frames) == 7;
        // pclose waits for the child to end, so the track is removed only after the race. The
        // status is the raw wait status: a child that returns 1 shows as 256.
        const int status = child ? pclose(child) : -1;
        std::filesystem::remove(track);
        if (!read || status != 0) {
            std::printf("%-7s the race failed (status %d)\n", t.name, status);
            ++failures;
            continue;
        }
        // A peak of 512,000 kB is 500.0 MB and already counts as over a goal of 500.
        const double peakMb = double(peakKb) / 1024.0;
        std::printf("%-7s %10.1f %10.1f %12.1f %9.0f %10.2f %8.2f ms %9.2f ms  %s\n", t.name, menuKb / 1024.0,
                    setupKb / 1024.0, peakMb, t.goalMb, setupMs / 1000.0, p99, worst,
                    peakMb < t.goalMb ? "within the goal" : "OVER THE GOAL");
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
    // Only tracks that could not be made or raced count as failures. A peak over its goal is
    // printed but leaves the exit code at 0.
    return failures ? 1 : 0;
}
