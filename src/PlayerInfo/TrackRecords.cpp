/*
 * Keeps the best results of each track in each mode and stores them as a JSON file. Load checks
 * the file entry by entry through RecordFrom and builds the list; Add merges a finished race into
 * it, and Save writes the whole list back. Add changes memory alone, so the caller has to call
 * Save for a result to last. Shared loads one common instance on first use, and Forget drops it so
 * that the next use reads the file again. Load and Add both keep to one record for a track and
 * mode.
 */
#include "PlayerInfo/TrackRecords.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/FileHash.h"
#include "Engine/Storage/SafeFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace Korvane::PlayerInfo {
namespace {

using Json = nlohmann::ordered_json;
using Constants::CommonConstants;

constexpr int kMaxCount = 1'000'000'000;
constexpr std::size_t kMaxText = 4096;
constexpr std::size_t kMaxRecords = 1'000'000;

std::unique_ptr<TrackRecords>& SharedSlot() {
    static std::unique_ptr<TrackRecords> shared;
    return shared;
}

bool IsMode(const std::string& mode) {
    for (const char* known : {CommonConstants::levelArgs_mode_standard, CommonConstants::levelArgs_mode_hard,
                              CommonConstants::levelArgs_mode_free, CommonConstants::levelArgs_mode_cinematic})
        if (mode == known) return true;
    return false;
}

// "YYYY-MM-DDTHH:MM:SSZ", digits where digits belong.
bool IsDate(const std::string& date) {
    static constexpr char kShape[] = "0000-00-00T00:00:00Z";
    // sizeof counts the closing null, hence the minus one: 20 characters are required, which also
    // keeps the loop inside kShape.
    if (date.size() != sizeof kShape - 1) return false;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (kShape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(date[i])) : date[i] != kShape[i]) return false;
    return true;
}

int Count(const Json& j, const char* key, int min, int max) {
    const Json& v = j.at(key);
    if (!v.is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
    // Read as long long and compared before narrowing, so 3000000000 is refused instead of
    // wrapping into an int.
    const auto n = v.get<long long>();
    if (n < min || n > max) throw std::invalid_argument(std::string(key) + " is out of range");
    return static_cast<int>(n);
}

std::string Text(const Json& j, const char* key) {
    const Json& v = j.at(key);
    if (!v.is_string() || v.get_ref<const std::string&>().size() > kMaxText)
        throw std::invalid_argument(std::string(key) + " is not a short text");
    return v.get<std::string>();
}

TrackRecord RecordFrom(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    TrackRecord r;
    r.track = Text(j, "track");
    if (!Engine::IsFileHash(r.track)) throw std::invalid_argument("track is not a file hash");
    r.mode = Text(j, "mode");
    if (!IsMode(r.mode)) throw std::invalid_argument("unknown mode");
    r.bestScore = Count(j, "best_score", 0, kMaxCount);
    r.stars = Count(j, "stars", 0, 3);
    r.bestCombo = Count(j, "best_combo", 0, kMaxCount);
    r.crystals = Count(j, "crystals", 0, kMaxCount);
    r.date = Text(j, "date");
    if (!IsDate(r.date)) throw std::invalid_argument("date is not a UTC time");
    r.plays = Count(j, "plays", 1, kMaxCount);
    r.path = Text(j, "path");
    r.title = Text(j, "title");
    return r;
}

Json JsonOf(const TrackRecord& r) {
    return {{"track", r.track},   {"mode", r.mode},   {"best_score", r.bestScore}, {"stars", r.stars},
            {"best_combo", r.bestCombo}, {"crystals", r.crystals}, {"date", r.date}, {"plays", r.plays},
            {"path", r.path},     {"title", r.title}};
}

// A failure to keep the file is logged and goes no further, so Load still returns its records.
void KeepAside(const std::filesystem::path& file, const std::string& why, Engine::SafeFile::Aside how) {
    try {
        const auto kept = Engine::SafeFile::KeepAside(file, "damaged", how);
        Engine::Log::Warning("The records in " + file.string() + " " + why + "; kept aside as " + kept.string());
    } catch (const std::exception& e) {
        Engine::Log::Error("The records in " + file.string() + " " + why + ", and " + e.what());
    }
}

} // namespace

TrackRecords& TrackRecords::Shared() {
    auto& shared = SharedSlot();
    if (!shared) shared = std::make_unique<TrackRecords>(Load(DefaultPath()));
    return *shared;
}

// References handed out by Shared are invalid after this.
void TrackRecords::Forget() { SharedSlot().reset(); }

std::filesystem::path TrackRecords::DefaultPath() { return Engine::DataFolders::Data() / kFileName; }

TrackRecords TrackRecords::Load(const std::filesystem::path& file) {
    TrackRecords records;
    std::error_code missing;
    // symlink_status does not follow links, so a link to a missing target goes on to be read and
    // reported instead of passing as no file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return records;
    Json j;
    try {
        j = Json::parse(Engine::SafeFile::ReadAll(file));
        if (!j.is_object() || Count(j, "version", kVersion, kVersion) != kVersion || !j.at("records").is_array())
            throw std::invalid_argument("not a records file of version " + std::to_string(kVersion));
        if (j["records"].size() > kMaxRecords) throw std::invalid_argument("too many records");
    } catch (const std::exception& e) {
        // Moved rather than copied: nothing from the file was used, and the next Save starts a
        // fresh one.
        KeepAside(file, std::string("cannot be read (") + e.what() + ")", Engine::SafeFile::Aside::Move);
        return records;
    }
    int dropped = 0;
    std::string firstReason;
    for (const Json& entry : j["records"]) {
        // The try sits inside the loop so that a bad entry costs just itself; of two entries for
        // the same track and mode the first stays.
        try {
            TrackRecord r = RecordFrom(entry);
            if (records.Find(r.track, r.mode)) throw std::invalid_argument("a second record of one track and mode");
            records.records_.push_back(std::move(r));
        } catch (const std::exception& e) {
            if (dropped++ == 0) firstReason = e.what();
        }
    }
    // The good records stay in use; the file as it was is kept for whoever wants to look.
    if (dropped > 0)
        KeepAside(file, "had " + std::to_string(dropped) + " damaged record(s) (first: " + firstReason + "), left out",
                  Engine::SafeFile::Aside::Copy);
    return records;
}

bool TrackRecords::Save(const std::filesystem::path& file) const {
    Json list = Json::array();
    for (const TrackRecord& r : records_) list.push_back(JsonOf(r));
    const Json j = {{"version", kVersion}, {"records", std::move(list)}};
    // The replace handler swaps invalid UTF-8, which a path or title may hold, for a substitute
    // character; the default would throw.
    return Engine::WriteFileAtomically(file, j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

RecordChange TrackRecords::Add(const FinishedRace& race, const std::string& date) {
    RecordChange change;
    auto it = std::find_if(records_.begin(), records_.end(),
                           [&](const TrackRecord& r) { return r.track == race.track && r.mode == race.mode; });
    if (it == records_.end()) {
        // Plays starts at 0 and the path and title empty because the shared lines below fill them
        // in, making this the first play.
        records_.push_back({race.track, race.mode, race.score, race.stars, race.combo, race.crystals, date, 0, {}, {}});
        // push_back may have moved the records, so the iterator is taken anew.
        it = records_.end() - 1;
        change.newBest = true;
    } else {
        change.previousBest = it->bestScore;
        // An equal score is no new best and keeps the older date.
        change.newBest = race.score > it->bestScore;
        if (change.newBest) {
            it->bestScore = race.score;
            it->date = date;
        }
        // Each best is kept on its own, so they can come from different races: 3 stars and combo
        // 40, then 2 stars and combo 55, leave 3 and 55.
        it->stars = std::max(it->stars, race.stars);
        it->bestCombo = std::max(it->bestCombo, race.combo);
        it->crystals = std::max(it->crystals, race.crystals);
    }
    // Capped at the highest count that Load accepts.
    it->plays = std::min(it->plays + 1, kMaxCount);
    it->path = race.path;
    it->title = race.title;
    change.record = *it;
    return change;
}

// The pointer leads into the list and can dangle after the next Add.
const TrackRecord* TrackRecords::Find(const std::string& track, const std::string& mode) const {
    for (const TrackRecord& r : records_)
        if (r.track == track && r.mode == mode) return &r;
    return nullptr;
}

std::optional<int> TrackRecords::BestStarsAt(const std::string& path) const {
    // Empty means that no record names this path, while 0 means a race without stars; modes are
    // not told apart, and a record knows its latest path alone.
    std::optional<int> stars;
    for (const TrackRecord& r : records_)
        if (r.path == path) stars = std::max(stars.value_or(0), r.stars);
    return stars;
}

std::string TrackRecords::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace Korvane::PlayerInfo
