#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The identity of a file's contents, whatever its name or folder: the SHA-256 of its bytes as 64
// lower-case hexadecimal digits. Throws std::runtime_error naming the file when it cannot be read.
std::string HashFileContents(const std::filesystem::path& file);

// True for text shaped like HashFileContents' result (for checking identities read back from files).
bool IsFileHash(const std::string& text);

} // namespace Engine
