/*
 * Holds the one current player record and moves it between memory and an encrypted save file.
 * Loading tries the save, then older copies kept aside next to it or the fallback file, and ends
 * with a fresh record if none can be used; the outcome is remembered as the load source. Saving
 * serialises the current record, encrypts it and replaces the file atomically. The state is shared
 * by the whole process and has no lock.
 */
#include "PlayerInfo/PlayerStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/Crypto.h"
#include "PlayerInfo/SaveKeyConfig.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Korvane::PlayerInfo {
namespace {

struct State {
    // Empty until the first load, and again after Forget; CurrData loads when it finds it so.
    std::optional<PlayerData> current;
    PlayerStorage::LoadSource source = PlayerStorage::LoadSource::NewRecord;
};

State& Storage() {
    static State state;
    return state;
}

// The only place that sets the source, so SetCurrData and Forget leave LastLoadSource describing
// the last load.
PlayerStorage::LoadSource Use(PlayerData data, PlayerStorage::LoadSource source) {
    Storage().current = std::move(data);
    Storage().source = source;
    return source;
}

// The next save would replace this file, so it goes out of the way first.
void KeepAside(const std::filesystem::path& file) {
    try {
        auto aside = Engine::SafeFile::KeepAside(file, "unreadable", Engine::SafeFile::Aside::Move);
        Engine::Log::Error("The unreadable save was kept as " + aside.string());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + "; the next save will replace it");
    }
}

// Saves kept aside next to `file` ("<name>.<tag>-<stamp>"), newest first.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    // The dot keeps the save itself out of the list: for a save named "a", "a.unreadable-1"
    // matches but "a" does not. Temporary files of unfinished writes are skipped as well.
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    // The error-code forms keep a missing or unreadable folder from throwing; the scan then ends
    // with what it has found so far.
    for (auto it = std::filesystem::directory_iterator(file.parent_path(), error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.find(".tmp-") != std::string::npos) continue;
        std::error_code timeError;
        auto time = std::filesystem::last_write_time(it->path(), timeError);
        if (!timeError) found.emplace_back(time, it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::filesystem::path> paths;
    for (auto& [time, path] : found) paths.push_back(path);
    return paths;
}

// The newest save kept aside that this key can read, written back as the save.
std::optional<PlayerData> RestoreKeptAside(const std::filesystem::path& file) {
    for (const auto& aside : KeptAside(file)) {
        try {
            const std::string text = Engine::SafeFile::ReadAll(aside);
            // Decoded before anything is written, so a copy that this key cannot read never
            // replaces the save. The file just moved aside is tried too and simply fails again.
            PlayerData data = PlayerStorage::GetDeserializedData(text);
            Engine::Log::Info("Restored the player record from " + aside.string());
            // The encrypted text is written back unchanged. If the write returns false, the
            // restored record is still used for this session.
            Engine::WriteFileAtomically(file, text);
            return data;
        } catch (const std::exception&) {
            // not readable with this key either
        }
    }
    return std::nullopt;
}

} // namespace

PlayerData& PlayerStorage::CurrData() {
    // LoadFrom stores a record on each of its return paths, so the dereference below has a value.
    // The reference returned is to the shared record, and Forget ends its life.
    if (!Storage().current) LoadLocal();
    return *Storage().current;
}

void PlayerStorage::SetCurrData(PlayerData data) { Storage().current = std::move(data); }

void PlayerStorage::Forget() { Storage().current.reset(); }

PlayerStorage::LoadSource PlayerStorage::LastLoadSource() { return Storage().source; }

std::filesystem::path PlayerStorage::SaveFullPath() {
    return std::filesystem::path(Engine::AudioFinder::getInternalDataPath() + "/" + saveFileName);
}

std::filesystem::path PlayerStorage::FallbackPath() { return Engine::DataFolders::Config() / saveFileName; }

std::string PlayerStorage::GetSerializedData() {
    // Going through CurrData means that saving before any load first reads the existing save, and
    // does not overwrite it with defaults.
    return Crypto::EncryptStringAES(CurrData().ToJson(), SaveKeyConfig::Current().password);
}

PlayerData PlayerStorage::GetDeserializedData(std::string_view str) {
    return PlayerData::FromJson(Crypto::DecryptStringAES(str, SaveKeyConfig::Current().password));
}

bool PlayerStorage::SaveTo(const std::filesystem::path& file) {
    try {
        // A write can fail by returning false or by throwing; both are logged and end as false.
        if (Engine::WriteFileAtomically(file, GetSerializedData())) return true;
        Engine::Log::Error("Saving the player record failed; the previous save is unchanged");
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Saving the player record failed: ") + e.what());
    }
    return false;
}

bool PlayerStorage::SaveLocal() {
    std::filesystem::path file;
    try {
        file = SaveFullPath();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Saving the player record failed: ") + e.what());
        return false;
    }
    return SaveTo(file);
}

void PlayerStorage::LoadLocal() {
    std::filesystem::path file;
    try {
        file = SaveFullPath();
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("No save folder: ") + e.what());
    }
    // An empty path stands for having no save folder, and LoadFrom then goes straight to the
    // fallback.
    if (!file.empty()) Engine::RemoveStaleTemporaryFiles(file.parent_path());
    std::filesystem::path fallback;
    try {
        fallback = FallbackPath();
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("No fallback save folder: ") + e.what());
    }
    LoadFrom(file, fallback);
}

PlayerStorage::LoadSource PlayerStorage::LoadFrom(const std::filesystem::path& file,
                                                  const std::filesystem::path& fallback) {
    std::string text;
    bool primary = false, primaryLost = false;
    std::error_code error;
    // symlink_status makes a dangling link count as an existing save, which then fails to read and
    // is moved aside instead of passing for a first start.
    if (!file.empty() && std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        try {
            text = Engine::SafeFile::ReadAll(file);
            primary = true;
        } catch (const std::exception& e) {
            Engine::Log::Info(e.what());
            KeepAside(file);
            // Remembered for the case where the fallback fails too: the result is then Unreadable
            // and not NewRecord, so a lost save can be told from a first start.
            primaryLost = true;
            if (auto restored = RestoreKeptAside(file)) return Use(std::move(*restored), LoadSource::Restored);
        }
    } else if (!file.empty()) {
        Engine::Log::Info("No save file at " + file.string());
    }
    // Reached with no save file, or with one that could not be read and had no usable older copy.
    if (!primary) {
        try {
            text = Engine::SafeFile::ReadAll(fallback);
        } catch (const std::exception& e) {
            Engine::Log::Info(std::string(e.what()) + "; starting with a new player record");
            return Use(PlayerData{}, primaryLost ? LoadSource::Unreadable : LoadSource::NewRecord);
        }
    }
    const auto& from = primary ? file : fallback;
    try {
        // If decoding throws, Use is never entered and the state stays as it was until the catch
        // picks a replacement.
        return Use(GetDeserializedData(text), primary ? LoadSource::SaveFile : LoadSource::Fallback);
    } catch (const std::exception& e) {
        const std::string why = e.what();
        // A save that was read but cannot be decoded is moved away before the next save could
        // replace it, and older copies are tried; the fallback file is not consulted here. A
        // fallback that cannot be decoded stays where it is.
        if (primary) {
            KeepAside(file);
            if (auto restored = RestoreKeptAside(file)) {
                Engine::Log::Error("The save " + from.string() + " cannot be read (" + why + "); an older one was restored");
                return Use(std::move(*restored), LoadSource::Restored);
            }
        }
        Engine::Log::Error("The save " + from.string() + " cannot be read (" + why + "); starting with a new player record");
        return Use(PlayerData{}, LoadSource::Unreadable);
    }
}

} // namespace Korvane::PlayerInfo
