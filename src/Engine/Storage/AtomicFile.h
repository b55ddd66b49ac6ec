#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`, so a crash or a full disk mid-write leaves the previous file intact.
// A symbolic link is written through: its target is replaced and the link stays.
// Returns false (and logs why) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the temporary files that writers killed mid-write left in `folder` (those of processes
// that no longer run). Returns how many it removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace Engine
