#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`, so a crash or a full disk mid-write leaves the previous file intact.
// Returns false (and logs why) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace Engine
