#include "Fuzz/FuzzTargets.h"

#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioTags.h"
#include "PlayerInfo/PlayerData.h"
#include "PlayerInfo/PlayerStorage.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace FuzzTargets {

void AudioFile(const std::uint8_t* data, std::size_t size) {
    // The readers open files by name, as the game does.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(::getpid()) + ".audio")).string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    Engine::Log::SetEcho(false);
    (void)Engine::AudioTags::Read(path);
    (void)Engine::Audio::DecodeFile(path);
    Engine::Log::SetEcho(true);
    std::remove(path.c_str());
}

void SaveFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = size ? std::string_view(reinterpret_cast<const char*>(data), size) : std::string_view();
    // Refusing with an exception is the readers' answer to bad bytes; anything else is a fault.
    try {
        (void)Korvane::PlayerInfo::PlayerStorage::GetDeserializedData(text);
    } catch (const std::exception&) {
    }
    try {
        (void)Korvane::PlayerInfo::PlayerData::FromJson(text);
    } catch (const std::exception&) {
    }
}

} // namespace FuzzTargets
