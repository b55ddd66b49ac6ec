#pragma once
#include "Synth/Pcm.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Synth {

enum Part : unsigned {
    Kick = 1u << 0,
    Snare = 1u << 1,
    Hats = 1u << 2,
    Bass = 1u << 3,
    Lead = 1u << 4,
    Pad = 1u << 5,
    Riser = 1u << 6, // a noise swell over the section's last two bars
    Roll = 1u << 7,  // a snare roll in the section's last bar
};

struct Section {
    int bars = 8;
    unsigned parts = 0;
    float level = 1.0f; // quiet passages below 0.5, loud ones at 1
};

// A demo track: tempo, key, 16-step patterns and an arrangement of sections. Rendering is a pure
// function of this description.
struct Song {
    std::string id;    // file stem, e.g. "neon-drift"
    std::string title; // e.g. "Neon Drift"
    double bpm = 120.0;
    int sampleRate = 44100;
    float tonicHz = 220.0f;
    std::array<int, 4> progression{}; // chord roots as degrees of the natural minor scale, one per bar
    std::string kick, snare, hats, bass; // 16 steps: 'x' hit ('o': open hat / bass octave up), '.' rest
    std::vector<Section> sections;
    std::uint32_t seed = 1;

    double BarSeconds() const { return 240.0 / bpm; }
    double Seconds() const;
};

const std::vector<Song>& DemoSongs();
const Song* FindSong(const std::string& id);
Pcm Render(const Song& song, int channels);

} // namespace Synth
