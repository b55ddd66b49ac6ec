/*
 * Keeps the unlocked achievements and raced levels as a small JSON file in the data folder. Load
 * turns the file into a record through Parse, Unlock adds to the record in memory, and nothing
 * reaches the disk until Save is called. Failures to parse or write are logged and not passed on
 * to the caller.
 */
#include "PlayerInfo/AchievementsRecord.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <stdexcept>

namespace Korvane::PlayerInfo {
namespace {

std::string LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Our own file, but read back as untrusted: every member is checked.
AchievementsRecord Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    AchievementsRecord record;
    // Needed because items() also walks an array, which would produce the ids "0", "1" and so on.
    // Missing members and wrong value types throw by themselves in at() and get().
    if (!json.at("unlocked").is_object()) throw std::runtime_error("\"unlocked\" is not an object");
    for (const auto& [id, date] : json.at("unlocked").items()) record.unlocked[id] = date.get<std::string>();
    record.racedLevels = json.at("racedLevels").get<std::vector<std::string>>();
    return record;
}

} // namespace

// emplace leaves an existing entry alone, so a repeated unlock keeps its first date.
bool AchievementsRecord::Unlock(const std::string& id) { return unlocked.emplace(id, LocalDate()).second; }

std::filesystem::path AchievementsRecord::FilePath() { return Engine::DataFolders::Data() / kFileName; }

AchievementsRecord AchievementsRecord::Load() {
    const auto file = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    try {
        return Parse(Engine::SafeFile::ReadAll(file));
    } catch (const std::exception& e) {
        Engine::Log::Error("The achievements file " + file.string() + " cannot be read (" + e.what() + ")");
        // Moving the file away keeps the next Save from overwriting it. The move can fail too, and
        // that must not escape from Load.
        try {
            Engine::Log::Error("It was kept as " +
                               Engine::SafeFile::KeepAside(file, "unreadable", Engine::SafeFile::Aside::Move).string());
        } catch (const std::exception& aside) {
            Engine::Log::Error(aside.what());
        }
        return {};
    }
}

bool AchievementsRecord::Save() const {
    nlohmann::json json;
    json["unlocked"] = unlocked;
    json["racedLevels"] = racedLevels;
    try {
        // dump throws on text that is not valid UTF-8, so it has to stay inside the try.
        return Engine::WriteFileAtomically(FilePath(), json.dump(1));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The achievements cannot be saved: ") + e.what());
        return false;
    }
}

} // namespace Korvane::PlayerInfo
