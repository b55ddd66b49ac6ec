/*
 * Checks the best results kept for each song and mode: how a finished race changes a record, how
 * records are found by file path, and how they are saved and loaded. A record is identified by the
 * hash of the song's file together with the mode, while the path just notes where the song was
 * last raced. Loading treats damage at two levels. A file that is unusable as a whole is moved
 * aside and the records start empty, whereas a single bad record is dropped, the rest are kept,
 * and a copy of the file is put aside.
 */
#include "PlayerInfo/TrackRecords.h"

#include "Constants/CommonConstants.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;
using Korvane::Constants::CommonConstants;
using Korvane::PlayerInfo::FinishedRace;
using Korvane::PlayerInfo::TrackRecord;
using Korvane::PlayerInfo::TrackRecords;

namespace {

// Song hashes are 64 lower-case hex digits, so a repeated letter from a to f makes a valid one.
const std::string kSongA(64, 'a');
const std::string kSongB(64, 'b');
const std::string kStandard = CommonConstants::levelArgs_mode_standard;
const std::string kHard = CommonConstants::levelArgs_mode_hard;

FinishedRace Race(const std::string& track, const std::string& mode, int score, int stars, int combo, int crystals,
                  std::string path = "/music/a.ogg") {
    return {track, mode, score, stars, combo, crystals, std::move(path), "Song"};
}

// Adds one for each name with the marker in it, as a true comparison counts as 1.
int AsideCopies(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

} // namespace

// Each step is one finished race after the ones above it; the columns are the record it leaves.
TEST(TrackRecords, UpdateRules) {
    struct Step {
        const char* what;
        FinishedRace race;
        bool newBest;
        std::optional<int> previous;
        int best, stars, combo, crystals, plays;
        const char* date;
    };
    // The steps build on one another, so their order matters. After 100 points with 1 star, the
    // run of 90 leaves the best score alone but raises stars to 2, combo to 80 and crystals to 70.
    // The run of 150 then takes score and date, while its lower stars, combo and crystals change
    // nothing.
    const Step steps[] = {
        {"a first run is a new best", Race(kSongA, kStandard, 100, 1, 30, 50), true, std::nullopt, 100, 1, 30, 50, 1, "d1"},
        {"a worse run keeps the best and its date", Race(kSongA, kStandard, 60, 0, 10, 30), false, 100, 100, 1, 30, 50, 2, "d1"},
        {"an equal score is not a new best", Race(kSongA, kStandard, 100, 1, 30, 50), false, 100, 100, 1, 30, 50, 3, "d1"},
        {"a worse score can still raise the stars, combo and crystals", Race(kSongA, kStandard, 90, 2, 80, 70), false, 100,
         100, 2, 80, 70, 4, "d1"},
        {"a better run takes the best and the date", Race(kSongA, kStandard, 150, 1, 5, 10), true, 100, 150, 2, 80, 70, 5, "d5"},
        {"another mode has a record of its own", Race(kSongA, kHard, 20, 0, 4, 8), true, std::nullopt, 20, 0, 4, 8, 1, "d6"},
        {"a new hash makes a new record", Race(kSongB, kStandard, 10, 0, 2, 3, "/music/a.ogg"), true, std::nullopt, 10, 0, 2, 3,
         1, "d7"},
    };
    TrackRecords records;
    int day = 0;
    for (const Step& s : steps) {
        // The date is the step's position, counted from d1, so a step put in between shifts the
        // dates expected of later new bests.
        const auto change = records.Add(s.race, "d" + std::to_string(++day));
        EXPECT_EQ(change.newBest, s.newBest) << s.what;
        EXPECT_EQ(change.previousBest, s.previous) << s.what;
        const TrackRecord* r = records.Find(s.race.track, s.race.mode);
        ASSERT_NE(r, nullptr) << s.what;
        EXPECT_EQ(r->bestScore, s.best) << s.what;
        EXPECT_EQ(r->stars, s.stars) << s.what;
        EXPECT_EQ(r->bestCombo, s.combo) << s.what;
        EXPECT_EQ(r->crystals, s.crystals) << s.what;
        EXPECT_EQ(r->plays, s.plays) << s.what;
        EXPECT_EQ(r->date, s.date) << s.what;
        EXPECT_EQ(change.record.bestScore, s.best) << s.what;
    }
    // Song A in two modes and song B in one.
    EXPECT_EQ(records.All().size(), 3u);
    // The song's first record is untouched by the other mode and the other file.
    EXPECT_EQ(records.Find(kSongA, kStandard)->plays, 5);
}

TEST(TrackRecords, AMovedFileKeepsItsRecordAndTheListFindsItWhereItWasLastRaced) {
    TrackRecords records;
    records.Add(Race(kSongA, kStandard, 100, 2, 30, 50, "/old/a.ogg"), "d1");
    records.Add(Race(kSongA, kHard, 100, 3, 30, 50, "/old/a.ogg"), "d1");
    // Takes the best over the modes raced at that path: 2 stars in standard and 3 in hard give 3.
    EXPECT_EQ(records.BestStarsAt("/old/a.ogg"), 3);
    // The same hash under a new path. The weaker run still updates the path, so the standard
    // record and its 2 stars are now found there, while the hard record stays at the old one.
    const auto moved = records.Add(Race(kSongA, kStandard, 50, 0, 1, 1, "/new/renamed.ogg"), "d2");
    EXPECT_EQ(moved.previousBest, 100);
    EXPECT_EQ(moved.record.plays, 2);
    EXPECT_EQ(records.BestStarsAt("/new/renamed.ogg"), 2);
    // No value means never raced, which a caller can tell from a race that earned no stars.
    EXPECT_EQ(records.BestStarsAt("/never/raced.ogg"), std::nullopt);
}

TEST(TrackRecords, SaveAndLoadKeepEveryField) {
    TestSupport::TempHome home;
    TrackRecords records;
    records.Add(Race(kSongA, kStandard, 120, 3, 44, 61, "/m/\xc3\xa9t\xc3\xa9.ogg"), "2026-01-02T03:04:05Z");
    records.Add(Race(kSongB, kHard, 7, 0, 2, 3), "2026-01-02T03:04:06Z");
    const auto file = TrackRecords::DefaultPath();
    ASSERT_TRUE(records.Save(file));
    const TrackRecords loaded = TrackRecords::Load(file);
    ASSERT_EQ(loaded.All().size(), 2u);
    for (const TrackRecord& r : records.All()) {
        const TrackRecord* back = loaded.Find(r.track, r.mode);
        ASSERT_NE(back, nullptr);
        // Compares the fields as two JSON arrays, so a failure prints both records in full. The
        // fields must be in the same order on both sides.
        EXPECT_EQ(nlohmann::json({back->bestScore, back->stars, back->bestCombo, back->crystals, back->date, back->plays,
                                  back->path, back->title}),
                  nlohmann::json({r.bestScore, r.stars, r.bestCombo, r.crystals, r.date, r.plays, r.path, r.title}));
    }
    EXPECT_EQ(AsideCopies(file.parent_path()), 0);
    // A missing file is no damage: it simply gives an empty list.
    EXPECT_TRUE(TrackRecords::Load(home.path() / "absent.json").All().empty());
}

// A file that cannot be trusted as a whole starts the records again; it is moved aside, not lost.
TEST(TrackRecords, AnUnreadableFileIsKeptAsideWithALogLine) {
    // A valid record, used to build the truncated case. Its first 60 characters end inside the
    // track hash, so the JSON stops in the middle of a string.
    const std::string good =
        R"({"track":")" + kSongA + R"(","mode":"LevelMode_Standard","best_score":5,"stars":1,"best_combo":2,"crystals":3,)"
        R"("date":"2026-01-02T03:04:05Z","plays":1,"path":"/a","title":"A"})";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"garbage", "\x01\x02 not json at all"},
        {"truncated", (R"({"version":1,"records":[)" + good).substr(0, 60)},
        {"wrong version", R"({"version":2,"records":[]})"},
        {"no records list", R"({"version":1,"records":{}})"},
        {"not an object", "[1,2,3]"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        // A new home for each case, so the count of files set aside starts from zero.
        TestSupport::TempHome home;
        TestSupport::LogCapture log;
        const auto file = TrackRecords::DefaultPath();
        std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_TRUE(TrackRecords::Load(file).All().empty()) << c.what;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "kept aside"), 1) << c.what;
        EXPECT_FALSE(fs::exists(file)) << c.what;
        EXPECT_EQ(AsideCopies(file.parent_path()), 1) << c.what;
    }
}

// One damaged record is left out; the others stay, and the file as it was is copied aside.
TEST(TrackRecords, ARecordWithAFieldOutOfShapeIsLeftOut) {
    // Builds a valid record with one field replaced. A discarded JSON value serves as the sign to
    // remove the field instead, because null would leave it present.
    const auto with = [](const std::string& key, nlohmann::json value) {
        nlohmann::json r = {{"track", kSongB}, {"mode", "LevelMode_Hard"}, {"best_score", 5}, {"stars", 1},
                            {"best_combo", 2}, {"crystals", 3}, {"date", "2026-01-02T03:04:05Z"}, {"plays", 1},
                            {"path", "/b"}, {"title", "B"}};
        if (value.is_discarded()) r.erase(key);
        else r[key] = std::move(value);
        return r;
    };
    const struct {
        const char* what;
        nlohmann::json record;
    } cases[] = {
        {"a short hash", with("track", "abc")},
        {"an upper-case hash", with("track", std::string(64, 'A'))},
        {"an unknown mode", with("mode", "LevelMode_Racing")},
        {"four stars", with("stars", 4)},
        {"a negative score", with("best_score", -1)},
        {"a huge combo", with("best_combo", 1e12)},
        {"a fractional score", with("best_score", 1.5)},
        {"a score as text", with("best_score", "100")},
        {"no plays", with("plays", 0)},
        {"a missing field", with("crystals", nlohmann::json(nlohmann::json::value_t::discarded))},
        {"a date of another shape", with("date", "yesterday")},
        {"a very long title", with("title", std::string(5000, 'x'))},
        {"a second record of the same track and mode", with("title", "copy")},
        {"not an object", nlohmann::json(42)},
    };
    const nlohmann::json good = with("track", kSongA);
    for (const auto& c : cases) {
        TestSupport::TempHome home;
        TestSupport::LogCapture log;
        const auto file = TrackRecords::DefaultPath();
        const bool duplicate = std::string(c.what).find("second record") != std::string::npos;
        // The bad record comes second, after a good one for song A. A duplicate needs a first
        // record with the same song and mode, so that case starts with one for song B.
        nlohmann::json records = {duplicate ? with("title", "first") : good, c.record};
        std::ofstream(file) << nlohmann::json({{"version", 1}, {"records", records}}).dump();
        const TrackRecords loaded = TrackRecords::Load(file);
        ASSERT_EQ(loaded.All().size(), 1u) << c.what;
        // Of two records for the same song and mode the first is kept, so the title must be
        // "first" and not "copy".
        EXPECT_EQ(loaded.All()[0].title, duplicate ? "first" : "B") << c.what;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "1 damaged record"), 1) << c.what;
        // Unlike a file that is unusable as a whole, this one stays in place, and the one set
        // aside is a copy.
        EXPECT_TRUE(fs::exists(file)) << c.what;
        EXPECT_EQ(AsideCopies(file.parent_path()), 1) << c.what;
    }
}
