/*
 * Runs one game from parsed options to exit code. PrepareRun settles headless mode, music folders
 * and the track; RunGame then takes the home lock, resolves a replay's level and checks the theme
 * and the capture time. After that it creates the application, starts the scenes and enters the
 * frame loop, and FinishRun settles the exit code. The options are a copy that is edited along the
 * way, so later steps read the settled values and not what was typed.
 */
#include "App/GameRun.h"

#include "App/RaceResult.h"
#include "App/ReplayRun.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"

#include "Content/Content.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Themes.h"
#include "Engine/Audio/System.h"
#include "Engine/App/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/AudioFinder.h"
#include "Engine/Services/Localization.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/HomeLock.h"
#include "Logic/LevelChoice.h"
#include "Logic/MenuNotice.h"
#include "Logic/ScriptedLevelStart.h"
#include "SoundUtils/TrackPreparation.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "Logic/TrackPreview.h"
#include "Managers/LanguageManager.h"
#include "UI/LevelPreviewCache.h"
#include "UI/LoaderInformer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Korvane::App {
namespace {

// A non-empty SDL_VIDEODRIVER decides alone: "offscreen" means no display, and another value
// counts as one. Otherwise DISPLAY or WAYLAND_DISPLAY has to be set and non-empty.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return std::string(driver) != "offscreen";
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Two games on one home would each save their own coins over the other's. A second window says so
// and ends; a command-line run waits its turn.
std::optional<Engine::HomeLock> LockHome(bool interactive, bool& busy) {
    const auto folder = Engine::DataFolders::Data();
    // busy keeps the caller's value on this path, so RunGame's test of it cannot end a headless
    // run.
    if (!interactive) return Engine::HomeLock::Acquire(folder);
    return Engine::HomeLock::TryAcquire(folder, &busy);
}

// Settles what the run is (headless or not, which theme and track) and refuses what cannot run;
// an exit code when the run must not start.
std::optional<int> PrepareRun(GameOptions& options) {
    if (!options.replay.empty())
        if (auto refused = PrepareReplay(options)) return refused;
    std::vector<std::filesystem::path> musicDirs(options.musicDirs.begin(), options.musicDirs.end());
    if (options.radioFolder) {
        std::error_code error;
        if (!std::filesystem::is_directory(*options.radioFolder, error)) {
            std::fprintf(stderr, "korvane: --folder %s is not a folder\n", options.radioFolder->c_str());
            return 2;
        }
        musicDirs.emplace_back(*options.radioFolder); // the scan finds its music
    }
    Engine::AudioFinder::AddMusicFolders(musicDirs);
    if (!options.headless && !HasDisplay()) {
        options.headless = true;
        std::printf("No display found: running headless (offscreen, no sound device).\n");
        std::fflush(stdout); // before the log lines on stderr
        // A replay or a named level, which --radio also has by now, keeps its own settings; only a
        // run with neither becomes the demo race.
        if (!options.level && options.replay.empty()) {
            // With nobody to watch, the car races a demo track by itself and the result is printed.
            options.level = "Vega";
            options.autoplay = true;
            options.render = false;
            // StartScenes adds a RaceResult only when a path is set, so the demo race gets one in
            // the cache folder.
            if (options.resultJson.empty()) options.resultJson = (Engine::DataFolders::Cache() / "last-race.json").string();
        }
    }
    if (options.at) options.headless = true; // a frame at an audio time: the virtual clock, no window
    if (options.headless) {
        // The final 0 keeps a driver that the environment already names. SDL reads these variables
        // when its video and audio start, so they are set here, ahead of app.Init().
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Audio on a clock that the frame loop advances: positions follow game time exactly.
        Engine::Audio::System::SetDefaultOutput(Engine::Audio::Output::Virtual);
    }
    // The radio chooses its own tracks, and a run without a level opens at the first scene, so
    // neither needs a default track.
    if (options.level && !options.track && !options.radio) {
        options.track = FirstDemoTrack();
        if (options.track->empty()) {
            std::fprintf(stderr, "korvane: no demo track is installed; give one with --track FILE\n");
            return 2;
        }
    }
    return std::nullopt;
}

// The level the command line asked for, checked against the built themes and the track's length.
std::optional<int> CheckLevel(const GameOptions& options, const Content::ThemeInfo* theme,
                              const SoundUtils::AudioTrackInfo& track) {
    // A theme can be listed before it has a level; an empty levelStateTemplate marks that state.
    if (theme && theme->levelStateTemplate.empty()) {
        std::string built;
        for (const auto& t : Content::BuiltLevelThemes()) built += (built.empty() ? "" : ", ") + t.name;
        std::fprintf(stderr, "korvane: the %s theme is not built yet (built: %s)\n", theme->name.c_str(), built.c_str());
        return 2;
    }
    // time_ms is text, and atof gives 0 when it holds no number; a length of 0 then skips the
    // test. For 180000 ms the length is 180 s, so --at 200 is refused and --at 180 passes.
    if (const double lengthSec = std::atof(track.time_ms.c_str()) / 1000.0; options.at && lengthSec > 0 && *options.at > lengthSec) {
        std::fprintf(stderr, "korvane: --at %.2f is past the end of the track (%.2f s)\n", *options.at, lengthSec);
        return 2;
    }
    return std::nullopt;
}

// An option the engine itself has to know must be copied here; the level, track and race options
// go through StartScenes instead.
Engine::AppOptions AppOptionsFor(const GameOptions& options) {
    Engine::AppOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.render = options.render;
    appOptions.frameStep = options.frameStep;
    appOptions.seconds = options.seconds;
    appOptions.frames = options.frames;
    appOptions.screenshotPath = options.screenshot;
    appOptions.window.width = options.width;
    appOptions.window.height = options.height;
    appOptions.window.gles = options.gles;
    return appOptions;
}

// A level from the command line starts at once, with its result and picture watchers; a player
// starts at the first scene's routing.
void StartScenes(Engine::Application& app, const GameOptions& options, const Content::ThemeInfo* theme,
                 const SoundUtils::AudioTrackInfo& track) {
    Engine::SceneManager::LoadScene(theme ? Content::kMainSceneName : Content::kFirstSceneName);
    if (!theme) return;
    auto& starter = Engine::GameObject::Create("ScriptedLevelStart").AddComponent<Logic::ScriptedLevelStart>();
    // A level the command line asked for that sends the player back to the menu ends the run.
    app.onAfterFrame.Subscribe([] {
        if (const auto& notice = Logic::MenuNotice::Peek()) {
            std::fprintf(stderr, "korvane: %s\n", Engine::Localization::FallbackText(*notice).c_str());
            Engine::Application::Quit(1);
        }
    });
    // With --radio no track was named, so track is an empty AudioTrackInfo and starter.radio below
    // says where the tracks come from. value() relies on "Standard" being a known mode name.
    starter.choice = {{options.car.empty() ? Content::kDefaultCarTemplate : options.car}, {theme->levelStateTemplate}, track,
                      options.mode.value_or(Content::ModeFromName("Standard").value())};
    if (options.radio) {
        using Kind = Logic::RadioSource::Kind;
        // The parser refuses --folder together with --favourites, so the order of these two tests
        // does not matter.
        starter.radio = options.radioFolder ? Logic::RadioSource{Kind::Folder, *options.radioFolder}
                        : options.radioFavourites ? Logic::RadioSource{Kind::Favourites, {}}
                                                  : Logic::RadioSource{Kind::All, {}};
        starter.radioCount = options.radioCount;
    }
    if (!options.resultJson.empty()) {
        auto& result = Engine::GameObject::Create("RaceResult").AddComponent<RaceResult>();
        result.path = options.resultJson;
        result.level = theme->name;
        // 0 is passed when --radio-count was not given.
        if (options.radio) result.races = options.radioCount.value_or(0);
    }
    if (options.at) {
        auto& preview = Engine::GameObject::Create("TrackPreview").AddComponent<Logic::TrackPreview>();
        // track holds a value here: PrepareRun gives a level without --track a demo track unless
        // the radio is on, and the parser refuses --at with --radio.
        preview.trackFile = *options.track;
        preview.captureAt = *options.at;
    }
}

int FinishRun(const Engine::Application& app, const GameOptions& options, int code,
              std::chrono::steady_clock::time_point start) {
    // Looks the object up in the running world, so FinishRun has to come before RunGame resets it.
    const RaceResult* result = Engine::FindObjectOfType<RaceResult>();
    // A run that ended with 0 but has an incomplete result, for instance because --frames was too
    // small, exits with 1. A code that is already non-zero is kept.
    if (code == 0 && !options.resultJson.empty() && result && !result->Complete()) {
        std::fprintf(stderr, "korvane: the race did not reach its end screen before the run ended\n");
        code = 1;
    }
    double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (options.headless)
        std::printf("Ran %ld frames (%ld drawn), %.2f s of game time, in %.0f ms.\n", app.framesRun(), app.framesDrawn(),
                    Engine::Time::time(), wallMs);
    return code;
}

} // namespace

// Sorts the paths because directory_iterator promises no order, so repeated runs pick the same
// file. A missing music folder sets ec and gives an empty loop, and the result is then an empty
// string, which PrepareRun tests for.
std::string FirstDemoTrack() {
    std::vector<std::string> tracks;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(Engine::DataFolders::Assets() / "music", ec))
        if (e.is_regular_file()) tracks.push_back(e.path().string());
    std::sort(tracks.begin(), tracks.end());
    return tracks.empty() ? "" : tracks.front();
}

int RunGame(GameOptions options) {
    if (auto refused = PrepareRun(options)) return *refused;
    bool busy = false;
    // The lock object lives until RunGame returns, so it covers the frame loop and the teardown
    // after it. Only busy ends the run here; an empty lock alone does not.
    const auto homeLock = LockHome(!options.headless, busy);
    if (busy) {
        std::fprintf(stderr, "korvane: Korvane is already running with this home (%s)\n",
                     Engine::DataFolders::Data().parent_path().string().c_str());
        return 1;
    }
    Content::RegisterAll();
    if (options.language) Managers::LanguageManager::Choose(*options.language);
    else Managers::LanguageManager::ApplyStored();
    // A replay comes without --level, so this has to run before the theme lookup that reads
    // options.level.
    if (auto refused = ResolveReplayLevel(options)) return *refused;
    const Content::ThemeInfo* theme = options.level ? Content::FindTheme(*options.level) : nullptr;
    const SoundUtils::AudioTrackInfo track = options.track ? Logic::TrackFromFile(*options.track) : SoundUtils::AudioTrackInfo{};
    if (auto refused = CheckLevel(options, theme, track)) return *refused;

    UI::Modules::SplineCarModules::ControlUI::SetAutoplay(options.autoplay);
    // Seeded before the application and the scenes exist, so the random draws they make start from
    // the given seed.
    if (options.seed) Engine::Random::InitState(*options.seed);
    // A player at the menu gets the level previews that are still missing, made in the background.
    UI::LevelPreviewCache::track = FirstDemoTrack();
    UI::LevelPreviewCache::renderInBackground = !options.headless && !theme;
    Engine::Application app(AppOptionsFor(options));
    if (!app.Init()) return 1;
    if (options.headless)
        Engine::Log::Info(std::string("Running headless, frame step ") + std::to_string(options.frameStep) + " s" +
                          (options.render ? "" : ", no rendering"));
    if (options.autoplay) Engine::Log::Info("Autoplay: the car steers itself through the taps control");

    // The provider is registered by address, so it must stay alive until SetProvider(nullptr)
    // below. Being declared after app, it is also destroyed before it.
    Engine::SavedGamesFolder savedGames;
    Engine::SavedGames::SetProvider(&savedGames);
    savedGames.OnSignedOut.Subscribe([](const std::string& reason) {
        // Signing out can happen while no overlay exists, hence the null test.
        if (LoaderInformer* overlay = LoaderInformer::Singletone)
            overlay->Show(Engine::Localization::Text({"cloud.signed_out", {reason}}), false);
    });
    StartScenes(app, options, theme, track);
    const auto start = std::chrono::steady_clock::now();
    // app.Run() is an argument, so the frame loop has ended before FinishRun's body begins. start
    // is taken after StartScenes, so the printed time leaves out the start-up.
    const int code = FinishRun(app, options, app.Run(), start);
    // The world is emptied while app and the saved-games provider still exist, so objects torn
    // down here can still reach both.
    Engine::World::Get().Reset();
    SoundUtils::TrackPreparation::WaitForAll(); // no decoder may run on while the process ends
    Engine::SavedGames::SetProvider(nullptr);
    return code;
}

} // namespace Korvane::App
