#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Engine {

// A text file that is appended to and never grows past its limit: the append that would pass it
// first moves the file to "<name>.1" (replacing the older one). Thread-safe.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    // False when the text could not be written (nothing more is reported: the log cannot log itself).
    bool Append(std::string_view text);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path OldPath() const;

private:
    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
};

} // namespace Engine
