#pragma once
#include "PlayerInfo/PlayerData.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Korvane::PlayerInfo {

// Holds the one player record of the run and its encrypted file. Main thread only.
class PlayerStorage {
public:
    static constexpr const char* saveFileName = "playerData.data";

    // The current record; loads it first if none is loaded yet.
    static PlayerData& CurrData();
    // Replaces the current record without saving.
    static void SetCurrData(PlayerData data);

    // The platform's internal data folder + "/playerData.data".
    static std::filesystem::path SaveFullPath();
    // The read-only fallback: the engine's persistent data folder + "/playerData.data".
    static std::filesystem::path FallbackPath();

    // Writes the current record to SaveFullPath; a failure is logged and leaves the file unchanged.
    static bool SaveLocal();
    // Sets the current record from the save file, else the fallback, else a new record. An
    // unreadable save is kept aside; the newest kept-aside save that can be read is restored.
    static void LoadLocal();

    // Same as SaveLocal and LoadLocal, for given files.
    static bool SaveTo(const std::filesystem::path& file);
    // Restored: the save could not be read, the newest save kept aside that could was put back.
    enum class LoadSource { SaveFile, Fallback, NewRecord, Unreadable, Restored };
    static LoadSource LoadFrom(const std::filesystem::path& file, const std::filesystem::path& fallback);
    // Where the current record came from (meaningful once one is loaded).
    static LoadSource LastLoadSource();

    // The encrypted Base64 text of the current record, and its inverse; both throw on failure.
    static std::string GetSerializedData();
    static PlayerData GetDeserializedData(std::string_view str);

    // Forgets the current record, so the next read of CurrData loads the file again.
    static void Forget();
};

} // namespace Korvane::PlayerInfo
