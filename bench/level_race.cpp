// A whole race of every built theme without rendering: the level logic's own time per frame (its
// segments, content and scenery coming due), the time of the rest of the frame (car, detector,
// judge, content objects, interface logic) and the wall time of the race. Each demo track is raced
// on each theme by the autoplay, as `korvane --no-render --autoplay` does. The worst frame, and when
// it came, shows whether any frame waited for work (Legacy's terrain sectors are built on worker
// threads; a frame only uploads one).
// The goals: level logic per frame p99 under 0.5 ms and worst under 2 ms on every race. The logic's
// time is also taken on the thread's own clock (logic_cpu_*): on a busy machine a wall-clock worst
// frame can be a preemption, which the thread's clock does not count.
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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {
using namespace Korvane;
using Clock = std::chrono::steady_clock;
using BenchSupport::kFrame;

struct RaceTimes {
    double setupMs = 0, raceMs = 0, gameSeconds = 0;
    std::vector<double> logicUs, logicCpuUs, frameUs;
    double worstFrameAtSec = 0; // game time into the race of the slowest frame
    std::size_t crystals = 0;
};

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

RaceTimes Race(const std::string& levelStateTemplate, const std::string& track) {
    RaceTimes times;
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::Time::Reset();
    BenchSupport::OpenMenu();
    auto start = Clock::now();
    Logic::MusicalLevelLogic* level = BenchSupport::StartLevel(levelStateTemplate, track);
    times.setupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.crystals = level->Judge()->MaxCrystalsCount();
    const double raceStart = Engine::Time::time();
    start = Clock::now();
    // The level logic runs by hand just before each frame, so its own time can be told apart.
    level->SetEnabled(false);
    while (!level->Judge()->IsOutro() && Engine::Time::time() - raceStart < 600) {
        const double c0 = ThreadCpuUs();
        auto f0 = Clock::now();
        level->Update();
        auto f1 = Clock::now();
        times.logicCpuUs.push_back(ThreadCpuUs() - c0);
        world.Frame(kFrame);
        times.logicUs.push_back(std::chrono::duration<double, std::micro>(f1 - f0).count());
        times.frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - f1).count());
        if (times.frameUs.back() >= *std::max_element(times.frameUs.begin(), times.frameUs.end()))
            times.worstFrameAtSec = Engine::Time::time() - raceStart;
    }
    times.raceMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.gameSeconds = Engine::Time::time() - raceStart;
    world.Reset();
    return times;
}

std::vector<std::string> DemoTracks() {
    std::vector<std::string> tracks;
    for (auto& e : std::filesystem::directory_iterator(Engine::DataFolders::Assets() / "music"))
        tracks.push_back(e.path().string());
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

struct Spread {
    double mean = 0, p50 = 0, p99 = 0, worst = 0;
};

Spread SpreadOf(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double v : samples) sum += v;
    return {sum / static_cast<double>(samples.size()), samples[samples.size() / 2], samples[samples.size() * 99 / 100],
            samples.back()};
}

// Mean, median, 99th percentile and worst of `samples` as counters named `prefix`_...
Spread AddSpread(benchmark::State& state, const std::string& prefix, const std::vector<double>& samples) {
    const Spread s = SpreadOf(samples);
    state.counters[prefix + "_mean_us"] = s.mean;
    state.counters[prefix + "_p50_us"] = s.p50;
    state.counters[prefix + "_p99_us"] = s.p99;
    state.counters[prefix + "_worst_us"] = s.worst;
    return s;
}

struct Summary {
    std::string race;
    Spread logic, logicCpu;
};
std::vector<Summary>& Summaries() {
    static std::vector<Summary> all;
    return all;
}

void BM_LevelRace(benchmark::State& state, std::string race, std::string levelStateTemplate, std::string track) {
    RaceTimes t;
    for (auto _ : state) t = Race(levelStateTemplate, track);
    state.counters["crystals"] = static_cast<double>(t.crystals);
    state.counters["setup_ms"] = t.setupMs;
    state.counters["race_wall_ms"] = t.raceMs;
    state.counters["race_game_s"] = t.gameSeconds;
    const Spread logic = AddSpread(state, "logic", t.logicUs);
    const Spread logicCpu = AddSpread(state, "logic_cpu", t.logicCpuUs);
    AddSpread(state, "frame", t.frameUs);
    state.counters["frame_worst_at_s"] = t.worstFrameAtSec;
    Summaries().push_back({std::move(race), logic, logicCpu});
}

// One line per race in milliseconds, then the largest p99 and worst frame beside the goals.
void PrintSummary() {
    std::printf("\nLevel logic per frame, ms (wall clock; the thread's own clock in brackets)\n");
    std::printf("%-36s %14s %14s %14s %14s\n", "race", "mean", "p50", "p99", "worst");
    Summary largest{"", {}, {}};
    auto cell = [](double wall, double cpu) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f (%.3f)", wall / 1000, cpu / 1000);
        return std::string(text);
    };
    for (const Summary& s : Summaries()) {
        std::printf("%-36s %14s %14s %14s %14s\n", s.race.c_str(), cell(s.logic.mean, s.logicCpu.mean).c_str(),
                    cell(s.logic.p50, s.logicCpu.p50).c_str(), cell(s.logic.p99, s.logicCpu.p99).c_str(),
                    cell(s.logic.worst, s.logicCpu.worst).c_str());
        largest.logic.p99 = std::max(largest.logic.p99, s.logic.p99);
        largest.logic.worst = std::max(largest.logic.worst, s.logic.worst);
        largest.logicCpu.p99 = std::max(largest.logicCpu.p99, s.logicCpu.p99);
        largest.logicCpu.worst = std::max(largest.logicCpu.worst, s.logicCpu.worst);
    }
    std::printf("Largest p99 %s ms (goal under 0.5 ms), largest worst frame %s ms (goal under 2 ms), over %zu races\n",
                cell(largest.logic.p99, largest.logicCpu.p99).c_str(),
                cell(largest.logic.worst, largest.logicCpu.worst).c_str(), Summaries().size());
}

} // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/korvane-bench-XXXXXX";
    setenv("KORVANE_HOME", mkdtemp(home), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Log::SetEcho(false);
    Content::RegisterAll();
    UI::Modules::SplineCarModules::ControlUI::SetAutoplay(true);
    for (const auto& theme : Content::BuiltLevelThemes())
        for (const auto& track : DemoTracks()) {
            const std::string race = theme.name + "/" + std::filesystem::path(track).filename().string();
            benchmark::RegisterBenchmark(("LevelRace/" + race).c_str(), BM_LevelRace, race, theme.levelStateTemplate,
                                         track)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    std::filesystem::remove_all(home);
    return 0;
}
