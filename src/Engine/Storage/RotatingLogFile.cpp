/*
 * Appends text to a file under a lock, moving the file to its ".1" name when the new text would
 * pass the limit.
 */
#include "Engine/Storage/RotatingLogFile.h"

#include <fstream>

namespace Engine {

RotatingLogFile::RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::filesystem::path RotatingLogFile::OldPath() const {
    std::filesystem::path old = path_;
    old += ".1";
    return old;
}

bool RotatingLogFile::Append(std::string_view text) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // With a limit of 100 and 90 bytes present, 10 more stay and 11 rotate. A missing or empty
    // file is never rotated.
    if (!ec && size > 0 && size + text.size() > maxBytes_) std::filesystem::rename(path_, OldPath(), ec);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

} // namespace Engine
