#pragma once
#include <filesystem>
#include <string>

namespace Korvane::PlayerInfo {

// The save's password and salt: configuration, not code. Every save already written needs the shipped
// values, so they are the defaults; an environment variable or the config file replaces them.
struct SaveKeyConfig {
    std::string password;
    std::string salt;

    static constexpr const char* passwordVariable = "KORVANE_SAVE_PASSWORD";
    static constexpr const char* saltVariable = "KORVANE_SAVE_SALT";
    static constexpr const char* fileName = "save-key.json"; // {"password": "...", "salt": "..."}

    // Environment first, then the file, then the shipped values. Never logs the values.
    static SaveKeyConfig Read(const std::filesystem::path& configFile);
    // Read once from the config folder.
    static const SaveKeyConfig& Current();
};

} // namespace Korvane::PlayerInfo
