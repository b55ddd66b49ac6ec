// `korvane analyse FILE [--json]`: decodes a music file and analyses it as a level does, printing the
// spectrogram and envelope sizes, every beat and the time spent.
#include "App/CommandRegistry.h"
#include "Engine/Audio/Decoder.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using SoundUtils::LevelTrackAnalysis;
using Clock = std::chrono::steady_clock;

// An empty file means that no name has been seen yet; Parse relies on this to notice a second one.
struct AnalyseOptions {
    std::string file;
    bool json = false;
};

// Takes --json in any position and exactly one file name. On failure it returns nullopt and leaves
// the reason in error.
std::optional<AnalyseOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    AnalyseOptions options;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            options.json = true;
        } else if (arg.rfind("--", 0) == 0 || !options.file.empty()) {
            // Reached by an unknown "--" option or by a second file name: `a.wav b.wav` stops at
            // b.wav. A name with a single dash, such as -x.wav, still counts as a file.
            error = "Unexpected argument '" + arg + "'";
            return std::nullopt;
        } else {
            options.file = arg;
        }
    }
    if (options.file.empty()) {
        error = "No music file given";
        return std::nullopt;
    }
    return options;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// index is the position in the beatmap, time that position's place in the track in seconds, and
// strength the beatmap's value there.
struct Beat {
    std::size_t index;
    double time;
    float strength;
};

// Gathered once for both printers, so the JSON and the text show the same figures.
struct Report {
    SoundUtils::PcmData pcm;
    std::size_t rows;
    std::size_t amplitudes;
    std::vector<Beat> beats;
    double decodeMs;
    double analyseMs;
};

void PrintJson(const Report& r) {
    // Made an array explicitly, so a track without beats prints [] and not null.
    nlohmann::json beats = nlohmann::json::array();
    for (const Beat& b : r.beats) beats.push_back({{"index", b.index}, {"time", b.time}, {"strength", b.strength}});
    const nlohmann::json out = {
        {"sample_rate", r.pcm.sampleRate}, {"channels", r.pcm.channels},  {"length_pcm", r.pcm.Frames()},
        {"length_ms", r.pcm.LengthMs()},   {"spectrogram_rows", r.rows}, {"amplitudes", r.amplitudes},
        {"beats", beats},                  {"decode_ms", r.decodeMs},    {"analyse_ms", r.analyseMs}};
    std::printf("%s\n", out.dump(2).c_str());
}

void PrintText(const std::string& file, const Report& r) {
    std::printf("file: %s\n", file.c_str());
    std::printf("sample rate: %d Hz\n", r.pcm.sampleRate);
    std::printf("channels: %d\n", r.pcm.channels);
    std::printf("length_pcm: %u\n", r.pcm.Frames());
    std::printf("length: %u ms\n", r.pcm.LengthMs());
    std::printf("spectrogram rows: %zu\n", r.rows);
    std::printf("amplitudes: %zu\n", r.amplitudes);
    std::printf("beats: %zu\n", r.beats.size());
    for (const Beat& b : r.beats) std::printf("  beat %zu at %.3f s, strength %.4f\n", b.index, b.time, b.strength);
    std::printf("decode: %.1f ms\n", r.decodeMs);
    std::printf("analyse: %.1f ms\n", r.analyseMs);
}

// Returns 2 for bad arguments, 1 for a file that cannot be decoded and 0 once the report is
// printed. Its error messages go to stderr, apart from the report on stdout.
int RunAnalyse(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<AnalyseOptions> options = Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "korvane analyse: %s\n", error.c_str());
        return 2;
    }
    const Clock::time_point decodeStart = Clock::now();
    const auto audio = Engine::Audio::DecodeFile(options->file);
    // Read before the null check and the PcmData set-up, so the figure covers the decoder call
    // alone.
    const double decodeMs = MillisecondsSince(decodeStart);
    if (!audio) {
        std::fprintf(stderr, "korvane analyse: cannot read '%s' as audio\n", options->file.c_str());
        return 1;
    }
    const SoundUtils::PcmData pcm{audio->samples, audio->sampleRate, audio->channels};
    const Clock::time_point analyseStart = Clock::now();
    const LevelTrackAnalysis analysis = LevelTrackAnalysis::Analyze(pcm);
    const double analyseMs = MillisecondsSince(analyseStart);

    // The initialisers follow Report's member order; beats starts empty and is filled by the loop
    // below.
    Report report{pcm, analysis.rows, analysis.amplitudes.size(), {}, decodeMs, analyseMs};
    // BeatTimeSec is given seconds, so a length of 183500 ms becomes 183.5.
    const double lengthSec = pcm.LengthMs() / 1000.0;
    // Entries of zero or less are not beats. A beatmap of {0, 0.4, 0, 0.9} reports indices 1 and
    // 3, while the size used for their times stays 4.
    for (std::size_t i = 0; i < analysis.beatmap.size(); ++i)
        if (analysis.beatmap[i] > 0)
            report.beats.push_back({i, LevelTrackAnalysis::BeatTimeSec(i, analysis.beatmap.size(), lengthSec), analysis.beatmap[i]});
    if (options->json) PrintJson(report);
    else PrintText(options->file, report);
    return 0;
}

} // namespace

// The arguments fill Command's name, usage and run in that order, and a static initialiser puts
// the command in the registry.
KORVANE_COMMAND("analyse", "analyse FILE [--json]   analyse a music file as a level does: sizes, beats, timings",
                RunAnalyse);
