#include "PlayerInfo/PlayerStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/Crypto.h"
#include "PlayerInfo/SaveKeyConfig.h"

#include <optional>

namespace Korvane::PlayerInfo {
namespace {

struct State {
    std::optional<PlayerData> current;
    PlayerStorage::LoadSource source = PlayerStorage::LoadSource::NewRecord;
};

State& Storage() {
    static State state;
    return state;
}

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

} // namespace

PlayerData& PlayerStorage::CurrData() {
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
    return Crypto::EncryptStringAES(CurrData().ToJson(), SaveKeyConfig::Current().password);
}

PlayerData PlayerStorage::GetDeserializedData(std::string_view str) {
    return PlayerData::FromJson(Crypto::DecryptStringAES(str, SaveKeyConfig::Current().password));
}

bool PlayerStorage::SaveTo(const std::filesystem::path& file) {
    try {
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
    if (!file.empty() && std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        try {
            text = Engine::SafeFile::ReadAll(file);
            primary = true;
        } catch (const std::exception& e) {
            Engine::Log::Info(e.what());
            KeepAside(file);
            primaryLost = true;
        }
    } else if (!file.empty()) {
        Engine::Log::Info("No save file at " + file.string());
    }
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
        return Use(GetDeserializedData(text), primary ? LoadSource::SaveFile : LoadSource::Fallback);
    } catch (const std::exception& e) {
        Engine::Log::Error("The save " + from.string() + " cannot be read (" + e.what() +
                           "); starting with a new player record");
        if (primary) KeepAside(file);
        return Use(PlayerData{}, LoadSource::Unreadable);
    }
}

} // namespace Korvane::PlayerInfo
