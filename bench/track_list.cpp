// The track screen over a catalogue of 10,000 tracks: moving a page (the rows refilled) and one
// keystroke of the search box (the catalogue searched, the list rebuilt, the first page shown).
// Goals: a page move under 1 ms, a search keystroke under 5 ms.
#include "Content/Interface/TrackScreenTemplates.h"
#include "Content/Registration.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "SoundUtils/TrackFinder.h"
#include "UI/SelectLocalTrackUI.h"
#include "UIUtils/PageView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr int kTracks = 10000;

// Titles and artists from a few hundred words, some with accents or in Cyrillic, like a real library.
std::vector<std::string> Catalogue() {
    const std::array<const char*, 24> words = {"Neon", "Drift", "Midnight", "Circuit", "Glass", "Horizon", "Beyoncé",
                                               "Café", "Noche", "Музыка", "Ночь", "Straße", "Love", "Fire", "Rain",
                                               "Dream", "Électrique", "Señor", "Blue", "Run", "Night", "Heart", "Song",
                                               "Åsa"};
    std::mt19937 rng(7);
    auto word = [&] { return std::string(words[rng() % words.size()]); };
    std::vector<std::string> answer;
    for (int i = 0; i < kTracks; ++i) {
        const std::string title = word() + " " + word() + " " + std::to_string(i);
        answer.insert(answer.end(), {"/music/Artist " + std::to_string(i % 700) + "/" + title + ".mp3", title,
                                     word() + " " + word(), std::to_string(120000 + rng() % 300000)});
    }
    return answer;
}

// The real track screen on a canvas, its catalogue filled; torn down with the world.
struct Screen {
    Korvane::UI::SelectLocalTrackUI* ui = nullptr;
    std::filesystem::path home;

    Screen() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        home = ::mkdtemp(pattern.data());
        ::setenv("KORVANE_HOME", home.c_str(), 1); // the save the rows read their favourites from
        Engine::Log::SetEcho(false);
        Korvane::Content::RegisterTrackScreenTemplates();
        const auto answer = Catalogue();
        SoundUtils::TrackFinder::FindTracks([&] { return answer; });
        auto& world = Engine::World::Get();
        auto& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& panel = world.CreateObject("Panel");
        panel.transform().SetParent(&canvas.transform(), false);
        panel.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {980, 820});
        Korvane::Content::ListScreenParts parts;
        ui = &Korvane::Content::BuildTrackScreen(panel, parts);
        for (int i = 0; i < 40; ++i) world.Frame(1.0 / 60.0);
    }
    ~Screen() {
        Engine::World::Get().Reset();
        std::filesystem::remove_all(home);
    }
};

void BM_TrackListPageMove(benchmark::State& state) {
    Screen screen;
    auto& pages = *screen.ui->pageView;
    for (auto _ : state) {
        if (pages.CurrItemIndex() + pages.PageItemsCount() >= pages.ItemsCount()) pages.MoveTo(0);
        else pages.MoveNext();
        benchmark::DoNotOptimize(pages.CurrItemIndex());
    }
    state.counters["rows"] = pages.PageItemsCount();
    state.counters["tracks"] = pages.ItemsCount();
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_TrackListPageMove)->Unit(benchmark::kMicrosecond);

// Typing "beyonce" and deleting it again, one keystroke per iteration: narrow and broad matches.
void BM_TrackSearchKeystroke(benchmark::State& state) {
    Screen screen;
    const std::array<const char*, 12> typed = {"b", "be", "bey", "beyo", "beyon", "beyonc", "beyonce",
                                               "beyonc", "beyon", "beyo", "bey", "be"};
    std::size_t i = 0, matches = 0;
    for (auto _ : state) {
        screen.ui->SearchUpdate(typed[i++ % typed.size()]);
        matches += screen.ui->currentList.size();
    }
    state.counters["matches/keystroke"] = static_cast<double>(matches) / static_cast<double>(state.iterations());
    state.counters["tracks"] = kTracks;
    state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_TrackSearchKeystroke)->Unit(benchmark::kMillisecond);

// The broadest keystrokes: one common letter each, most of the catalogue matching.
void BM_TrackSearchKeystrokeBroad(benchmark::State& state) {
    Screen screen;
    const std::array<const char*, 2> typed = {"e", "n"};
    std::size_t i = 0, matches = 0;
    for (auto _ : state) {
        screen.ui->SearchUpdate(typed[i++ % typed.size()]);
        matches += screen.ui->currentList.size();
    }
    state.counters["matches/keystroke"] = static_cast<double>(matches) / static_cast<double>(state.iterations());
    state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_TrackSearchKeystrokeBroad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
