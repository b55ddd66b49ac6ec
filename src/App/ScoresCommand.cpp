// `korvane scores [--json]`: the records of every track and mode, best first within a track.
#include "App/CommandRegistry.h"
#include "Constants/CommonConstants.h"
#include "PlayerInfo/TrackRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <tuple>

namespace {

using Korvane::PlayerInfo::TrackRecord;
using Korvane::PlayerInfo::TrackRecords;
using Korvane::Constants::CommonConstants;

// Arguments are checked before the records are loaded, so a wrong one ends with 2 and prints no
// records. Repeating --json does no harm.
int RunScores(const std::vector<std::string>& args) {
    bool json = false;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else {
            std::fprintf(stderr, "korvane scores: unexpected argument '%s'\n", arg.c_str());
            return 2;
        }
    }
    // A vector of its own, so sorting it does not touch the loaded records.
    std::vector<TrackRecord> records = TrackRecords::Load(TrackRecords::DefaultPath()).All();
    std::sort(records.begin(), records.end(), [](const TrackRecord& a, const TrackRecord& b) {
        return std::tie(a.title, a.track, a.mode) < std::tie(b.title, b.track, b.mode);
    });
    if (json) {
        // Starts as an array so that a player without records gets [] and not null.
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const TrackRecord& r : records)
            out.push_back({{"title", r.title},       {"mode", CommonConstants::ModeName(r.mode)}, {"best_score", r.bestScore},
                           {"stars", r.stars},       {"best_combo", r.bestCombo}, {"crystals", r.crystals},
                           {"plays", r.plays},       {"date", r.date},           {"path", r.path},
                           {"track", r.track}});
        // A title or path that is not valid UTF-8 is printed with replacement characters; the
        // default handler would throw.
        std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return 0;
    }
    // Tab-separated with no header line, so the column order is what scripts rely on. The track
    // field appears in the JSON only. Without records nothing is printed and the exit code is
    // still 0.
    for (const TrackRecord& r : records)
        std::cout << r.title << '\t' << CommonConstants::ModeName(r.mode) << '\t' << r.bestScore << '\t' << r.stars << '\t' << r.bestCombo
                  << '\t' << r.crystals << '\t' << r.plays << '\t' << r.date << '\t' << r.path << '\n';
    return 0;
}

} // namespace

// The help text names the columns in the order RunScores prints them, so the two have to change
// together.
KORVANE_COMMAND("scores",
                "scores [--json]   the best of every track and mode: title, mode, best score, stars, best combo, "
                "crystals, plays, date, path",
                RunScores);
