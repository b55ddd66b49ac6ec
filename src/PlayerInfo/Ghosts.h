#pragma once
#include "PlayerInfo/RunRecording.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Korvane::PlayerInfo {

// The recorded races kept in `<data>/ghosts/`: the best run of each track and mode (its ghost) and
// the last race recorded.
class Ghosts {
public:
    static std::filesystem::path Folder();
    static std::filesystem::path PathOf(const std::string& track, const std::string& mode);
    static std::filesystem::path LastRacePath();

    // The ghost of a track and mode; none when there is none or it cannot be used (then it is kept
    // aside with a log line, so the next best run starts a new one).
    static std::optional<RunRecording> Load(const std::string& track, const std::string& mode);
};

} // namespace Korvane::PlayerInfo
