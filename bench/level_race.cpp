// A whole race of every built theme without rendering: the level logic's own time per frame (its
// segments, content and scenery coming due), the time of the rest of the frame (car, detector,
// judge, content objects, interface logic) and the wall time of the race. Each demo track is raced
// on each theme by the autoplay, as `korvane --no-render --autoplay` does. The worst frame, and when
// it came, shows whether any frame waited for work (Legacy's terrain sectors are built on worker
// threads; a frame only uploads one).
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
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
using namespace Korvane;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

struct RaceTimes {
    double setupMs = 0, raceMs = 0, gameSeconds = 0;
    std::vector<double> logicUs, frameUs;
    double worstFrameAtSec = 0; // game time into the race of the slowest frame
    std::size_t crystals = 0;
};

RaceTimes Race(const std::string& levelStateTemplate, const std::string& track) {
    RaceTimes times;
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::Time::Reset();
    Engine::SceneManager::LoadScene(Content::kMainSceneName);
    auto run = [&](auto done) {
        for (int i = 0; i < 60 * 600 && !done(); ++i) world.Frame(kFrame);
    };
    run([] {
        auto* logic = Engine::FindObjectOfType<Logic::StartMenuLogic>();
        return logic && logic->state;
    });
    auto start = Clock::now();
    Logic::StartChosenLevel(*Engine::FindObjectOfType<Logic::StartMenuLogic>(),
                            {{Content::kDefaultCarTemplate}, {levelStateTemplate}, Logic::TrackFromFile(track),
                             Content::ModeFromName("Standard").value()});
    Logic::MusicalLevelLogic* level = nullptr;
    run([&] { return (level = Engine::FindObjectOfType<Logic::MusicalLevelLogic>()) && level->Character(); });
    times.setupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.crystals = level->Judge()->MaxCrystalsCount();
    const double raceStart = Engine::Time::time();
    start = Clock::now();
    // The level logic runs by hand just before each frame, so its own time can be told apart.
    level->SetEnabled(false);
    while (!level->Judge()->IsOutro() && Engine::Time::time() - raceStart < 600) {
        auto f0 = Clock::now();
        level->Update();
        auto f1 = Clock::now();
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

// Mean, median, 99th percentile and worst of `samples` as counters named `prefix`_...
void Spread(benchmark::State& state, const std::string& prefix, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double v : samples) sum += v;
    const bool none = samples.empty();
    state.counters[prefix + "_mean_us"] = none ? 0 : sum / static_cast<double>(samples.size());
    state.counters[prefix + "_p50_us"] = none ? 0 : samples[samples.size() / 2];
    state.counters[prefix + "_p99_us"] = none ? 0 : samples[samples.size() * 99 / 100];
    state.counters[prefix + "_worst_us"] = none ? 0 : samples.back();
}

void BM_LevelRace(benchmark::State& state, std::string levelStateTemplate, std::string track) {
    RaceTimes t;
    for (auto _ : state) t = Race(levelStateTemplate, track);
    state.counters["crystals"] = static_cast<double>(t.crystals);
    state.counters["setup_ms"] = t.setupMs;
    state.counters["race_wall_ms"] = t.raceMs;
    state.counters["race_game_s"] = t.gameSeconds;
    Spread(state, "logic", t.logicUs);
    Spread(state, "frame", t.frameUs);
    state.counters["frame_worst_at_s"] = t.worstFrameAtSec;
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
        for (const auto& track : DemoTracks())
            benchmark::RegisterBenchmark(
                ("LevelRace/" + theme.name + "/" + std::filesystem::path(track).filename().string()).c_str(),
                BM_LevelRace, theme.levelStateTemplate, track)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(home);
    return 0;
}
