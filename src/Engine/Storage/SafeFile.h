#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Reading a file whole and keeping a file out of the way of the next write (see also AtomicFile.h).
class SafeFile {
public:
    enum class Aside { Move, Copy };
    // Keeps `file` next to itself as "<name>.<tag>-<YYYYMMDD-HHMMSS>" (a number added if taken) and
    // returns that path. A move that the file system refuses becomes a copy. Throws on failure.
    static std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view tag, Aside how);

    // The whole file; throws std::runtime_error naming the file and the reason.
    static std::string ReadAll(const std::filesystem::path& file);
};

} // namespace Engine
