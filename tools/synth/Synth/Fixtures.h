#pragma once
#include "Synth/Pcm.h"

#include <span>
#include <string>
#include <vector>

namespace Synth {

// Test audio with known content.
struct Fixtures {
    // Clicks of the left (or only) channel of the click fixtures, in seconds; more than a second
    // apart, so that each stands alone within the beat detector's look-back at every sample rate.
    static std::vector<double> ClickTimes();
    // Clicks of the right channel of the stereo fixtures, between the left ones.
    static std::vector<double> RightClickTimes();
    static constexpr double kClickTrackSeconds = 10.5;

    // A click track: clicks at `left` on the first channel, at `right` on the second (if any).
    static Pcm ClickTrack(int sampleRate, int channels, double seconds, std::span<const double> left,
                          std::span<const double> right);
    static Pcm Silence(int sampleRate, int channels, std::uint32_t frames);
    // The first `seconds` of a demo song, stereo: a whole level's worth of real music for race tests.
    static Pcm SongExcerpt(const std::string& songId, double seconds);
    static constexpr double kSongExcerptSeconds = 90.0;

    // Writes every fixture WAV and fixtures.json into `dir`; false on a write error.
    static bool WriteAll(const std::string& dir);
};

} // namespace Synth
