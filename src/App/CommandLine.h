#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::App {

// Options of a game run (`korvane [options]`); sub-commands parse their own.
struct GameOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool render = true;
    double frameStep = 1.0 / 60.0;
    std::optional<double> seconds;
    std::optional<long> frames;
    int width = 1280;
    int height = 720;
    std::optional<std::string> level; // theme name
    std::optional<std::string> track; // file
    std::optional<std::string> mode;  // mode value (LevelMode_...)
    std::string screenshot;           // write the run's last frame here
    std::optional<double> at;         // with screenshot and level: the audio time of the frame to write
    std::vector<std::string> musicDirs; // extra folders for this run's music scan
    std::string resultJson;             // race to the end screen, then write the result here and stop
    bool autoplay = false;              // the car steers itself through the taps control
    std::string replay;                 // a recorded race to race again: its level, track, car and mode
    bool frameStepGiven = false;        // --frame-step was on the command line
    std::string car;                    // the car template; empty for the default (set by --replay)
    bool radio = false;                 // tracks back to back, shuffled
    bool radioFavourites = false;       // the radio plays the favourites only
    std::optional<std::string> radioFolder; // the radio plays this folder (and its sub-folders) only
    std::optional<int> radioCount;      // the radio stops after this many tracks
    std::optional<std::uint32_t> seed;  // the random source's start: runs that repeat each other
    bool gles = false;                  // an OpenGL ES 3.0 context instead of desktop GL 3.3
    std::optional<std::string> language; // "English" or "Russian": chosen and stored as the settings would
};

struct ParseResult {
    GameOptions options;
    std::string error; // non-empty: print it and exit with code 2
};

ParseResult ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();

} // namespace Korvane::App
