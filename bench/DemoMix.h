#pragma once
// Long test tracks for the benchmarks, made from the demo songs and never kept in the tree.
#include "Synth/Song.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace BenchTracks {

// The demo songs back to back, cut to `seconds` (at most about 8 minutes), 44.1 kHz stereo.
inline Synth::Pcm DemoMix(double seconds) {
    Synth::Pcm pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 2;
    for (const char* id : {"neon-drift", "midnight-circuit", "glass-horizon", "neon-drift"}) {
        const Synth::Pcm part = Synth::Render(*Synth::FindSong(id), 2);
        pcm.samples.insert(pcm.samples.end(), part.samples.begin(), part.samples.end());
    }
    pcm.samples.resize(static_cast<std::size_t>(seconds * pcm.sampleRate) * 2);
    return pcm;
}

// Writes `file` with ffmpeg (`codec` such as "-c:a flac"): a five-minute demo mix repeated to
// `seconds`. False when the encoder failed.
inline bool WriteLongTrack(const std::filesystem::path& file, double seconds, const std::string& codec) {
    const std::filesystem::path wav = file.parent_path() / (file.stem().string() + "-part.wav");
    if (!Synth::WriteWav(DemoMix(std::min(seconds, 300.0)), wav.string())) return false;
    const std::string command = "ffmpeg -nostdin -v error -y -stream_loop -1 -i '" + wav.string() + "' -t " +
                                std::to_string(seconds) + " " + codec + " '" + file.string() + "'";
    const bool ok = std::system(command.c_str()) == 0;
    std::filesystem::remove(wav);
    if (!ok) std::fprintf(stderr, "bench: encoding %s failed\n", file.c_str());
    return ok;
}

} // namespace BenchTracks
