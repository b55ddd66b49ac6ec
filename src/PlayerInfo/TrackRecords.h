#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::PlayerInfo {

// The player's best on one track (the hash of the file's contents, so a moved or renamed file keeps
// it) in one mode.
struct TrackRecord {
    std::string track; // Engine::HashFileContents of the music file
    std::string mode;  // a level mode value (LevelMode_...)
    int bestScore = 0;
    int stars = 0;     // the most stars of any run
    int bestCombo = 0;
    int crystals = 0;  // the most crystals collected in one run
    std::string date;  // when the best score was set, UTC, "YYYY-MM-DDTHH:MM:SSZ"
    int plays = 0;     // finished races
    std::string path;  // where the file was last raced from, for the track list
    std::string title;
};

// One finished race, as the end screen judged it.
struct FinishedRace {
    std::string track;
    std::string mode;
    int score = 0;
    int stars = 0;
    int combo = 0;
    int crystals = 0;
    std::string path;
    std::string title;
};

// What a race did to its record.
struct RecordChange {
    bool newBest = false;            // the score beat the best, or it is the first record
    std::optional<int> previousBest; // none for a first record
    TrackRecord record;              // after the race
};

// The records of every track and mode, kept in `<data>/records.json`, apart from the save. The file
// is the game's own but never trusted: one that cannot be read is kept aside and the records start
// again; a record with a field out of shape is dropped (the whole file is kept aside first).
class TrackRecords {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFileName = "records.json";

    // The records of this run, loaded from `<data>/records.json` on first use.
    static TrackRecords& Shared();
    // Forgets the shared records, so the next Shared() reads the file again.
    static void Forget();

    static TrackRecords Load(const std::filesystem::path& file);
    // Written atomically; false (and logged) when it cannot be.
    bool Save(const std::filesystem::path& file) const;
    static std::filesystem::path DefaultPath();

    // A worse or equal run keeps the best score and its date; every run counts as a play and can
    // raise the stars, the combo and the crystals on its own.
    RecordChange Add(const FinishedRace& race, const std::string& date);

    const TrackRecord* Find(const std::string& track, const std::string& mode) const;
    // The most stars of any mode on the file last raced from `path`; none when it has no record.
    std::optional<int> BestStarsAt(const std::string& path) const;
    const std::vector<TrackRecord>& All() const { return records_; }

    // The current time as records store it.
    static std::string Now();

private:
    std::vector<TrackRecord> records_;
};

} // namespace Korvane::PlayerInfo
