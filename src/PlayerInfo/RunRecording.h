#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::PlayerInfo {

// One change of the car's steering target, at a moment of the race's own clock: the smoothed audio
// position in samples, and how many earlier frames already showed that same position (the clock
// stands still before the music starts and while the race is paused).
struct SteeringChange {
    std::uint32_t clock = 0;
    std::uint32_t repeat = 0;
    float offset = 0;
    bool operator==(const SteeringChange&) const = default;
};

// What the judge said at the end of a recorded race.
struct RunResult {
    int score = 0;
    int combo = 0;
    int stars = 0;
    int crystals = 0;
    int maxCrystals = 0;
    bool operator==(const RunResult&) const = default;
};

// A recorded race: enough to race it again through the same car on the same level and track.
struct RunRecording {
    static constexpr int kVersion = 1;

    std::string track;      // Engine::HashFileContents of the music file
    std::string trackPath;  // where it was raced from
    std::string level;      // the level state template
    std::string car;        // the car template
    std::string mode;       // a level mode value (LevelMode_...)
    double frameStep = 0;   // the fixed frame length of a headless race; 0 for a race in a window
    double clockOffset = 0; // the audio-visual offset the race ran with, seconds
    RunResult result;
    std::vector<SteeringChange> steering;

    bool operator==(const RunRecording&) const = default;

    // A compact binary form: a magic and version, varint lengths and counts, steering as clock deltas
    // and lane offsets as small integers where they are whole, and a checksum at the end.
    std::string Encode() const;
    // Throws RunRecordingError saying what is wrong; every field is checked.
    static RunRecording Decode(std::string_view bytes);

    static RunRecording Read(const std::filesystem::path& file);
    bool Write(const std::filesystem::path& file) const; // atomically; false (and logged) on failure
};

class RunRecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Korvane::PlayerInfo
