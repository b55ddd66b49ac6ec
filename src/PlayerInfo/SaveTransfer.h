#pragma once
#include <filesystem>
#include <string>

namespace Korvane::PlayerInfo {

// Moves the player record between machines as plain JSON. Each call returns a line for the player
// or throws std::runtime_error with one that says what went wrong and that nothing was changed.
class SaveTransfer {
public:
    // Writes the local save's record to `file`.
    static std::string Export(const std::filesystem::path& file);
    // Checks `file`, keeps a copy of the current save beside it, then makes the record the save.
    static std::string Import(const std::filesystem::path& file);
};

} // namespace Korvane::PlayerInfo
