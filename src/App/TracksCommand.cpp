// `korvane tracks [--search TEXT] [--favourites] [--json] [--music-dir DIR]...`: the music catalogue as
// the track screen lists it (the same scan, search and favourites), one track a line or as JSON.
#include "App/CommandRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"
#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/TrackFinder.h"
#include "UI/TrackLists.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

using SoundUtils::AudioTrackInfo;
using SoundUtils::TrackFinder;
using Korvane::UI::TrackLists;

// An absent search and an empty one are kept apart: Parse refuses `--search ""` together with
// `--favourites`, while Listed treats an empty text as no search.
struct TracksOptions {
    std::optional<std::string> search;
    bool favourites = false;
    bool json = false;
    std::vector<std::filesystem::path> musicDirs;
};

// Stops at the first bad argument, with `error` set and nothing returned. Repeated `--music-dir`
// values add up; a repeated `--search` keeps the last one.
std::optional<TracksOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    TracksOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Worked out before a value is taken, so a trailing `--search` is reported instead of read
        // past the end: with one argument, i + 1 is 1, which is not below 1.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--favourites") {
            options.favourites = true;
        } else if ((arg == "--search" || arg == "--music-dir") && !hasValue) {
            error = arg + " needs a value";
            return std::nullopt;
        } else if (arg == "--search") {
            // The increment consumes the value, so the loop does not read it as an option:
            // `--search --json` searches for the text "--json".
            options.search = args[++i];
        } else if (arg == "--music-dir") {
            options.musicDirs.emplace_back(args[++i]);
        } else {
            error = "Unexpected argument '" + arg + "'";
            return std::nullopt;
        }
    }
    // The screen shows one view at a time: typing a search leaves the favourites.
    if (options.search && options.favourites) {
        error = "--search and --favourites are two views of the track screen; give one of them";
        return std::nullopt;
    }
    return options;
}

// Parse has already refused favourites with a search, so the order of these tests decides nothing.
// With neither, or with an empty search text, the whole catalogue is returned.
std::vector<AudioTrackInfo> Listed(const TracksOptions& options) {
    const auto& tracks = TrackFinder::TracksData();
    if (options.favourites) return TrackLists::Favourites(tracks, Korvane::PlayerInfo::PlayerStorage::CurrData().favTracks);
    if (options.search && !options.search->empty()) return TrackLists::Search(tracks, TrackFinder::SearchKeys(), *options.search);
    return tracks;
}

int RunTracks(const std::vector<std::string>& args) {
    std::string error;
    const auto options = Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "korvane tracks: %s\n", error.c_str());
        // Status 2 marks a usage error, as in main; a listing returns 0 even when no track
        // matched.
        return 2;
    }
    Engine::Log::SetEcho(false); // the scan's summary line would mix with the listing
    // The extra folders go in before FindTracks, so that the scan can take them in, and Listed
    // reads the catalogue only after the scan.
    Engine::AudioFinder::AddMusicFolders(options->musicDirs);
    TrackFinder::FindTracks();
    const auto listed = Listed(*options);
    if (options->json) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& t : listed)
            out.push_back({{"title", t.title}, {"artist", t.artist}, {"duration", TrackLists::TimeText(t.time_ms)},
                           {"time_ms", t.time_ms}, {"path", t.path}});
        // Tags and paths may hold bytes that are not valid UTF-8, on which dump throws by default;
        // `replace` writes a replacement character there instead. An empty listing prints `[]`.
        std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    for (const auto& t : listed)
        std::cout << t.title << '\t' << t.artist << '\t' << TrackLists::TimeText(t.time_ms) << '\t' << t.path << '\n';
    return 0;
}

} // namespace

// The first text is the word main looks the command up by, the second is its line under `--help`;
// RunTracks gets the arguments after that word.
KORVANE_COMMAND("tracks",
                "tracks [--search TEXT] [--favourites] [--json] [--music-dir DIR]   the music catalogue as the track "
                "screen lists it: title, artist, duration, path",
                RunTracks);
