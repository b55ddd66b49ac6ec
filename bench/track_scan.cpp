// Scanning a music tree of 2,000 small audio files into the sorted catalogue, file cache warm.
#include "../tests/Support/WavWriter.h"
#include "Engine/Core/Log.h"
#include "SoundUtils/TrackFinder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The scan has to find at least 20 * 4 * 25 = 2,000 entries, the floor checked after the timed
// loop.
constexpr int artists = 20, albums = 4, tracksPerAlbum = 25; // 2,000 files

// A throw-away KORVANE_HOME whose music folder holds the generated tree.
struct MusicTree {
    std::filesystem::path root;
    MusicTree() {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        ::setenv("KORVANE_HOME", root.c_str(), 1);
        for (int a = 0; a < artists; ++a)
            for (int b = 0; b < albums; ++b)
                for (int t = 0; t < tracksPerAlbum; ++t) {
                    auto name = "Track " + std::to_string(t);
                    auto folder = root / "music" / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(b));
                    // Even track numbers are tagged, so an album gets 13 tagged files (0, 2, ...
                    // 24) and 12 with an empty title and artist.
                    bool tagged = t % 2 == 0;
                    TestSupport::WriteWav(folder / (name + ".wav"), 8000, 2000 + t, tagged ? "Tïtle " + name : "",
                                          tagged ? "Artist " + std::to_string(a) : "");
                }
    }
    ~MusicTree() { std::filesystem::remove_all(root); }
};

void BM_TrackScan(benchmark::State& state) {
    // The benchmark library may call this function several times while it settles on an iteration
    // count; the static builds the tree once for all of those calls and removes it at process
    // exit.
    static MusicTree tree;
    Engine::Log::SetEcho(false);
    SoundUtils::TrackFinder::FindTracks(); // warms the file cache
    for (auto _ : state) {
        SoundUtils::TrackFinder::FindTracks();
        // Marks the result as used, so the optimiser cannot treat it as dead.
        benchmark::DoNotOptimize(SoundUtils::TrackFinder::TracksData().data());
    }
    // Only too few entries count as an error; a catalogue of more than 2,000 passes.
    if (SoundUtils::TrackFinder::TracksData().size() < artists * albums * tracksPerAlbum)
        state.SkipWithError("the scan missed files");
    state.counters["tracks"] = static_cast<double>(SoundUtils::TrackFinder::TracksData().size());
    Engine::Log::SetEcho(true);
}

} // namespace

BENCHMARK(BM_TrackScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
