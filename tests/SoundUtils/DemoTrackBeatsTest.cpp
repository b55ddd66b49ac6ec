#include "SoundUtils/LevelTrackAnalysis.h"

#include "Synth/Fixtures.h"
#include "Synth/Song.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using SoundUtils::LevelTrackAnalysis;

// FNV-1a over the bits of every value, so that any changed beat or amplitude shows.
std::uint64_t Fingerprint(const std::vector<float>& values) {
    std::uint64_t h = 14695981039346656037ull;
    for (float v : values) {
        h ^= std::bit_cast<std::uint32_t>(v);
        h *= 1099511628211ull;
    }
    return h;
}

struct Pinned {
    const char* name;
    std::function<Synth::Pcm()> render;
    std::size_t beats;        // positive entries of the beat map
    std::uint64_t beatmap;    // fingerprint of the whole beat map
    std::uint64_t amplitudes; // fingerprint of the amplitude envelope
};

class DemoTrackBeats : public ::testing::TestWithParam<Pinned> {};

// The beats and amplitudes of the demo songs and the click fixtures, as the level analyses them,
// are pinned: a faster transform or a leaner analysis must not move a single one.
TEST_P(DemoTrackBeats, StayExactlyAsPinned) {
    const Pinned& pin = GetParam();
    const Synth::Pcm pcm = pin.render();
    const LevelTrackAnalysis a = LevelTrackAnalysis::Analyze({pcm.samples, pcm.sampleRate, pcm.channels});
    std::size_t beats = 0;
    for (float b : a.beatmap) beats += b > 0 ? 1 : 0;
    const std::uint64_t beatmap = Fingerprint(a.beatmap), amplitudes = Fingerprint(a.amplitudes);
    EXPECT_EQ(beats, pin.beats);
    EXPECT_EQ(beatmap, pin.beatmap);
    EXPECT_EQ(amplitudes, pin.amplitudes);
    if (HasFailure())
        std::printf("{\"%s\", ..., %zu, 0x%016llxull, 0x%016llxull},\n", pin.name, beats,
                    static_cast<unsigned long long>(beatmap), static_cast<unsigned long long>(amplitudes));
}

Synth::Pcm Song(const char* id) { return Synth::Render(*Synth::FindSong(id), 2); }

Synth::Pcm Clicks(int rate, int channels) {
    return Synth::Fixtures::ClickTrack(rate, channels, Synth::Fixtures::kClickTrackSeconds, Synth::Fixtures::ClickTimes(),
                                       Synth::Fixtures::RightClickTimes());
}

// Pinned on the transform and analysis before their speed-ups; the songs as the synthesiser renders
// them with its double-precision functions, the same on every processor.
INSTANTIATE_TEST_SUITE_P(
    Tracks, DemoTrackBeats,
    ::testing::Values(
        Pinned{"neon_drift", [] { return Song("neon-drift"); }, 476, 0xc634e323439296ddull, 0x916a1a6c06c40f35ull},
        Pinned{"midnight_circuit", [] { return Song("midnight-circuit"); }, 513, 0xdcd67145ceee4fc1ull,
               0xb37ad3de93109d8aull},
        Pinned{"glass_horizon", [] { return Song("glass-horizon"); }, 575, 0x6dd9e6b6223f853bull, 0xd4a3d954ed496666ull},
        Pinned{"clicks_44100_stereo", [] { return Clicks(44100, 2); }, 8, 0xa1570bfa118fce60ull, 0x5b000127caaf92eaull},
        Pinned{"clicks_48000_mono", [] { return Clicks(48000, 1); }, 8, 0xa1a7c5295bd18fd1ull, 0xc588dfcead75e7c9ull},
        Pinned{"clicks_22050_mono", [] { return Clicks(22050, 1); }, 12, 0xfdabc3c3cba2592bull, 0x71f91f57b29117f9ull}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
