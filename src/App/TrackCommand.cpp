// `korvane track FILE [--level THEME] [--builder free|offset] [--csv]`: builds a track from a music file
// as the theme's level does and prints it, so its shape can be inspected or plotted.
#include "App/CommandRegistry.h"
#include "Content/Content.h"
#include "Content/Levels/LevelKit.h"
#include "Content/TrackBuilderSettings.h"
#include "Engine/Audio/Decoder.h"
#include "LevelModules/TrackTooShortError.h"
#include "Logic/TrackEnvelope.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Korvane::LevelModules::ISplineBuilder;
using MathUtils::Vector3d;

// An empty file means that none was given, which Parse refuses.
struct TrackOptions {
    std::string file;
    std::string level = "Vega";
    std::optional<std::string> builder; // the theme's own unless given
    bool csv = false;
};

// Returns nothing on the first bad argument, with the reason in error; RunTrack prints it and
// exits with 2.
std::optional<TrackOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    TrackOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--csv") {
            options.csv = true;
        } else if (args[i] == "--level") {
            // Checked before the value is read: for "a.wav --level", i is 1 and i + 1 equals the
            // size 2, so there is no value to take.
            if (i + 1 == args.size()) {
                error = "--level needs a theme";
                return std::nullopt;
            }
            // The increment consumes the value, so the next round does not mistake it for the
            // music file.
            options.level = args[++i];
        } else if (args[i] == "--builder") {
            if (i + 1 == args.size()) {
                error = "--builder needs a value: free or offset";
                return std::nullopt;
            }
            options.builder = args[++i];
            if (options.builder != "free" && options.builder != "offset") {
                error = "Unknown builder '" + *options.builder + "' (free or offset)";
                return std::nullopt;
            }
        } else if (args[i].rfind("--", 0) == 0 || !options.file.empty()) {
            // Reached by an unknown option, since rfind at position 0 tests for a leading "--",
            // and by a second file name.
            error = "Unexpected argument '" + args[i] + "'";
            return std::nullopt;
        } else {
            options.file = args[i];
        }
    }
    // Tested after the loop because the file may stand before, between or after the options.
    if (options.file.empty()) {
        error = "No music file given";
        return std::nullopt;
    }
    return options;
}

// The command line wins over the theme. Parse has let through just "free" and "offset", so
// whatever is not "offset" here is "free".
Korvane::Logic::SplineKind BuilderKind(const TrackOptions& options, const Korvane::Logic::LevelTrackValues& values) {
    using Korvane::Logic::SplineKind;
    if (!options.builder) return values.builder;
    return *options.builder == "offset" ? SplineKind::Offset : SplineKind::Free;
}

const char* BuilderName(Korvane::Logic::SplineKind kind) {
    return kind == Korvane::Logic::SplineKind::Offset ? "offset" : "free";
}

// Normals and tangents are read with the index of the points, so the builder must supply at least
// as many of both as there are points.
void PrintCsv(const ISplineBuilder& track) {
    std::printf("index,x,y,z,normal_x,normal_y,normal_z,tangent_x,tangent_y,tangent_z\n");
    const auto& p = track.Points();
    const auto& n = track.Normals();
    const auto& t = track.Tangents();
    for (std::size_t i = 0; i < p.size(); ++i)
        std::printf("%zu,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g\n", i, p[i].x, p[i].y, p[i].z, n[i].x,
                    n[i].y, n[i].z, t[i].x, t[i].y, t[i].z);
}

// Needs a track with at least one point, because the extent starts from the first one.
void PrintSummary(const TrackOptions& options, const Engine::Audio::DecodedAudio& audio, std::size_t envelope,
                  int passes, Korvane::Logic::SplineKind kind, const ISplineBuilder& track) {
    const auto& p = track.Points();
    Vector3d lo = p.front(), hi = p.front();
    double length = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y), std::min(lo.z, p[i].z)};
        hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y), std::max(hi.z, p[i].z)};
        // Adds up the straight lines between control points, not the curve through the dense
        // samples. Points (0,0,0), (0,0,3) and (0,4,3) give 3 + 4 = 7, with an extent of y 0..4
        // and z 0..3.
        if (i > 0) length += (p[i] - p[i - 1]).Magnitude();
    }
    std::printf("file: %s\n", options.file.c_str());
    // The cast keeps the fraction of a second: 66150 frames at 44100 Hz print as 1.50, where
    // integer division would give 1.
    std::printf("audio: %d Hz, %d channels, %u frames (%.2f s)\n", audio.sampleRate, audio.channels, audio.frames,
                static_cast<double>(audio.frames) / audio.sampleRate);
    std::printf("level: %s\n", options.level.c_str());
    std::printf("envelope: %zu values, smoothed with %d passes\n", envelope, passes);
    std::printf("builder: %s, seed %d\n", BuilderName(kind), track.GetSeed());
    std::printf("control points: %zu, dense samples: %zu\n", p.size(), track.Points_hires().size());
    std::printf("length along the points: %.1f units\n", length);
    std::printf("extent: x %.1f..%.1f, y %.1f..%.1f, z %.1f..%.1f\n", lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
}

// Goes from arguments to theme, decoded audio, smoothed envelope and finally the generated track.
// Wrong arguments or an unknown theme exit with 2; a file that cannot be decoded or is too short
// for a track exits with 1.
int RunTrack(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<TrackOptions> options = Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "korvane track: %s\n", error.c_str());
        return 2;
    }
    // Done once the arguments have parsed, so a mistyped option costs no registration, and ahead
    // of the theme lookup that follows.
    Korvane::Content::RegisterAll();
    const auto* theme = Korvane::Content::FindBuiltLevelTheme(options->level);
    if (!theme) {
        std::fprintf(stderr, "korvane track: '%s' is no built level theme\n", options->level.c_str());
        return 2;
    }
    const auto audio = Engine::Audio::DecodeFile(options->file);
    if (!audio) {
        std::fprintf(stderr, "korvane track: cannot read '%s' as audio\n", options->file.c_str());
        return 1;
    }
    const SoundUtils::PcmData pcm{audio->samples, audio->sampleRate, audio->channels};
    const auto analysis = SoundUtils::LevelTrackAnalysis::Analyze(pcm);
    const int passes = theme->track.smoothingPasses;
    // The number of passes comes from the theme, so the same music can give a differently smoothed
    // envelope on another level.
    const std::vector<float> envelope = Korvane::Logic::SmoothedTrackEnvelope(analysis.amplitudes, passes);

    // A copy, so that --builder changes this run's values and leaves the registered theme as it
    // is.
    Korvane::Logic::LevelTrackValues values = theme->track;
    values.builder = BuilderKind(*options, theme->track);
    const Korvane::Logic::SplineKind kind = values.builder;
    std::unique_ptr<ISplineBuilder> track = Korvane::Content::MakeTrackBuilder(values);
    try {
        // Fills the builder that both printers read, so it has to run before them. Music too short
        // for a track is reported as an ordinary error, not as a crash.
        track->GeneratePoints(envelope);
    } catch (const Korvane::LevelModules::TrackTooShortError& e) {
        std::fprintf(stderr, "korvane track: %s\n", e.what());
        return 1;
    }
    // The CSV is printed without the summary, so the output can go straight into a plotting tool.
    if (options->csv) PrintCsv(*track);
    else PrintSummary(*options, *audio, envelope.size(), passes, kind, *track);
    return 0;
}

} // namespace

// The usage text repeats the option names and builder values that Parse accepts, so a new one has
// to be added in both places.
KORVANE_COMMAND("track",
                "track FILE [--level THEME] [--builder free|offset] [--csv]   build a theme's track from a music file "
                "and print it",
                RunTrack);
