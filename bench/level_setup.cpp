// The level set-up of a five-minute MP3 track, first with an empty cache and then again, as a
// restart, a replay or the next race of the track sets it up: the second must take at most a fifth
// of the first's time (its analysis and its exact length come from the cache). The track's analysis alone (decoded and analysed, then read back from the
// cache) is timed the same way.
//   KORVANE_BENCH_THEME (default Vega): the theme whose level is set up.
#include "Content/Content.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Themes.h"
#include "DemoMix.h"
#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Logic/LevelChoice.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "SoundUtils/AnalysisCache.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
using namespace Korvane;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the menu's choice to the car on the built track; nothing when the level never got there.
double SetUpLevel(const std::string& levelStateTemplate, const std::string& track) {
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::Time::Reset();
    Engine::SceneManager::LoadScene(Content::kMainSceneName);
    auto runUntil = [&](auto done) {
        for (int i = 0; i < 60 * 600 && !done(); ++i) world.Frame(1.0 / 60.0);
        return done();
    };
    auto menu = [] {
        auto* logic = Engine::FindObjectOfType<Logic::StartMenuLogic>();
        return logic && logic->state ? logic : nullptr;
    };
    if (!runUntil([&] { return menu() != nullptr; })) return -1;
    const auto start = Clock::now();
    Logic::StartChosenLevel(*menu(), {{Content::kDefaultCarTemplate}, {levelStateTemplate}, Logic::TrackFromFile(track),
                                      Content::ModeFromName("Standard").value()});
    const bool ready = runUntil([] {
        auto* level = Engine::FindObjectOfType<Logic::MusicalLevelLogic>();
        return level && level->Character();
    });
    const double ms = MillisecondsSince(start);
    world.Reset();
    return ready ? ms : -1;
}

void Report(const char* what, double first, double second) {
    const double ratio = second > 0 ? first / second : 0;
    std::printf("%-18s first %9.1f ms   second %9.1f ms   %6.1fx faster   (goal: at least 5x) %s\n", what, first, second,
                ratio, ratio >= 5 ? "met" : "NOT MET");
}

} // namespace

int main() {
    char home[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(home)) return 1;
    setenv("KORVANE_HOME", home, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Log::SetEcho(false);
    Content::RegisterAll();
    const char* themeEnv = std::getenv("KORVANE_BENCH_THEME");
    const auto* theme = Content::FindBuiltLevelTheme(themeEnv ? themeEnv : "Vega");
    if (!theme) return 1;
    const std::filesystem::path track = std::filesystem::path(home) / "five-minutes.mp3";
    if (!BenchTracks::WriteLongTrack(track, 300.0, "-c:a libmp3lame -b:a 192k")) return 1;

    auto timeAnalysis = [&] {
        const auto start = Clock::now();
        const bool ok = SoundUtils::AnalysisCache::Analyze(track).has_value();
        return ok ? MillisecondsSince(start) : -1;
    };
    const double analysisFirst = timeAnalysis();
    const double analysisSecond = timeAnalysis();
    std::filesystem::remove_all(SoundUtils::AnalysisCache::Folder());
    const double setUpFirst = SetUpLevel(theme->levelStateTemplate, track.string());
    const double setUpSecond = SetUpLevel(theme->levelStateTemplate, track.string());

    const auto measureStart = Clock::now();
    const bool measured = Engine::Audio::MeasureFile(track.string()).has_value();
    const double measureMs = MillisecondsSince(measureStart);

    std::printf("five-minute MP3 track, %s level\n", theme->name.c_str());
    Report("track analysis", analysisFirst, analysisSecond);
    Report("level set-up", setUpFirst, setUpSecond);
    // An MP3 states no exact length: playback would learn it by decoding the file once more, but
    // the set-up analyses the track first and playback reads the length from the stored analysis.
    std::printf("decoding the track to measure its exact length (what neither set-up spends): %.1f ms\n", measured ? measureMs : -1.0);
    std::filesystem::remove_all(home);
    return analysisFirst < 0 || analysisSecond < 0 || setUpFirst < 0 || setUpSecond < 0 ? 1 : 0;
}
