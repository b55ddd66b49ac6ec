/*
 * Copies the player record out of the save as readable JSON and puts such a file back in its
 * place. Export reloads the record from disk and writes it out if the load found a real one.
 * Import parses the file completely before it touches the save, sets a copy of that save aside,
 * and then stores the new record through PlayerStorage. Failures are thrown with a message meant
 * for the player.
 */
#include "PlayerInfo/SaveTransfer.h"

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/PlayerStorage.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Korvane::PlayerInfo {
namespace {

PlayerData ParseRecord(const std::filesystem::path& file) {
    std::string text = Engine::SafeFile::ReadAll(file); // says so for a folder or a pipe
    try {
        // Every writer of the record writes "coins"; any other JSON object is some other file.
        if (!nlohmann::json::parse(text).contains("coins")) throw std::runtime_error("it has no \"coins\" member");
        return PlayerData::FromJson(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + " is not a player record (" + e.what() + "); nothing was changed");
    }
}

} // namespace

std::string SaveTransfer::Export(const std::filesystem::path& file) {
    // For a destination that does not exist yet the comparison returns false instead of throwing,
    // so a first export goes ahead.
    std::error_code error;
    // The export is plain JSON: written over the save it would destroy the record.
    if (std::filesystem::equivalent(file, PlayerStorage::SaveFullPath(), error))
        throw std::runtime_error(file.string() + " is the save itself; export to another file");
    // Drops the record in memory, unsaved changes included, so that the export shows what the disk
    // holds and LastLoadSource describes this load.
    PlayerStorage::Forget();
    PlayerStorage::LoadLocal();
    auto save = PlayerStorage::SaveFullPath().string();
    switch (PlayerStorage::LastLoadSource()) {
    case PlayerStorage::LoadSource::NewRecord: throw std::runtime_error("There is no save at " + save + " yet");
    case PlayerStorage::LoadSource::Unreadable:
        throw std::runtime_error("The save at " + save + " cannot be read (see the log above); nothing was exported");
    case PlayerStorage::LoadSource::SaveFile:
    case PlayerStorage::LoadSource::Fallback:
    case PlayerStorage::LoadSource::Restored: break;
    }
    if (!Engine::WriteFileAtomically(file, PlayerStorage::CurrData().ToJson(2) + "\n"))
        throw std::runtime_error("Cannot write " + file.string() + " (see the log above)");
    return "Exported the player record to " + file.string();
}

std::string SaveTransfer::Import(const std::filesystem::path& file) {
    PlayerData record = ParseRecord(file);
    auto save = PlayerStorage::SaveFullPath();
    std::string kept;
    // On a machine without a save there is nothing to copy, and kept stays empty, which shortens
    // the final message.
    if (std::filesystem::exists(save)) {
        kept = Engine::SafeFile::KeepAside(save, "before-import", Engine::SafeFile::Aside::Copy).string();
    }
    PlayerStorage::SetCurrData(std::move(record));
    if (!PlayerStorage::SaveLocal())
        throw std::runtime_error("Writing " + save.string() + " failed (see the log above); the save is unchanged");
    return "Imported " + file.string() + " into " + save.string() +
           (kept.empty() ? "" : "; the previous save is kept as " + kept);
}

} // namespace Korvane::PlayerInfo
