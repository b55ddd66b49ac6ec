/*
 * Turns the arguments of a game run into GameOptions and supplies the help text. ParseGameOptions
 * walks the arguments once, converting and checking values as they come, then tests which options
 * may go together. The first problem found is kept in ParseResult::error and ends the walk, and
 * each later test is skipped once an error is set. Apart from looking at the folder that
 * --result-json writes into, it leaves the file system alone.
 */
#include "App/CommandLine.h"

#include "Constants/PrefsConstants.h"
#include "Content/Themes.h"

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace Korvane::App {
using Constants::PrefsConstants;
namespace {

// The folder exists and takes new files, and the name is not a folder itself.
bool CanWriteInto(const std::string& file) {
    // With an error_code, is_directory returns false for a path it cannot examine instead of
    // throwing.
    std::error_code error;
    const std::filesystem::path path(file);
    if (std::filesystem::is_directory(path, error)) return false;
    // A bare name such as out.json has an empty parent path, which stands for the current folder.
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720, and both must lie from 64 to 8192. w
// and h may already have changed when it returns false, so the caller has to treat that as an
// error.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (...) {
        // stoi throws for a side with no leading number, as in "x720", and for one too large for
        // an int.
        return false;
    }
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

std::string ThemeList() {
    std::string list;
    for (auto& t : Content::Themes()) list += (list.empty() ? "" : ", ") + t.name;
    return list;
}

} // namespace

// The theme names come from the theme table, so a new theme shows up in the help by itself; a new
// option needs its line added here by hand.
std::string GameUsage() {
    std::ostringstream out;
    out << "Usage: korvane [options]\n"
           "       korvane <command> [arguments]\n\n"
           "Options:\n"
           "  --help                 show this help\n"
           "  --version              show the version\n"
           "  --headless             no display: offscreen GL, no sound device, fixed frame step\n"
           "  --no-render            headless without any rendering (pure simulation)\n"
           "  --frame-step S         headless frame length in seconds (default 1/60)\n"
           "  --seconds S            stop after S seconds of frame time\n"
           "  --frames N             stop after N frames\n"
           "  --size WxH             window size (default 1280x720)\n"
           "  --level THEME          go straight into a level: "
        << ThemeList()
        << "\n"
           "  --track FILE           the track to play (with --level); with --replay, where its track is now\n"
           "  --mode MODE            Standard, Free, Hard or Cinematic (default Standard)\n"
           "  --screenshot OUT.png   write the last frame of the run (with --seconds or --frames)\n"
           "  --at SECONDS           with --screenshot and --level: set the level up headless and write\n"
           "                         the frame at this audio time of the track\n"
           "  --music-dir DIR        also look for music in DIR during this run (repeatable)\n"
           "  --result-json OUT.json race to the end screen, write the result there and stop (with --level)\n"
           "  --autoplay             the car steers itself: lane taps towards the crystals, away from the pillars\n"
           "  --replay FILE          race a recorded run again (a ghost in <data>/ghosts/) on its own level,\n"
           "                         track, car and mode; with --result-json, exit 1 unless its result is the\n"
           "                         recorded one\n"
           "  --radio                tracks back to back, shuffled from the whole list (the level and mode as\n"
           "                         given, else Vega and Standard); with --result-json a JSON array, one\n"
           "                         result per track\n"
           "  --favourites           with --radio: the favourites only\n"
           "  --folder DIR           with --radio: the music in DIR and its sub-folders only\n"
           "  --radio-count N        with --radio: stop after N tracks\n"
           "  --seed N               start the random source at N: the same scenery and effects on every run\n"
           "  --gles                 draw through an OpenGL ES 3.0 context (the phones' renderer)\n"
           "  --language LANGUAGE    English or Russian: the interface's language, kept as the settings keep it\n";
    return out.str();
}

// When error is set, the options hold whatever was read up to that point, so callers must look at
// error first.
ParseResult ParseGameOptions(const std::vector<std::string>& args) {
    ParseResult r;
    GameOptions& o = r.options;
    // Moves the loop's index on to the value, so the loop does not read it again as an option. The
    // next argument is taken whatever it looks like: `--track --headless` makes "--headless" the
    // track.
    auto value = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            r.error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    // The whole text must be a number above zero. "2.5" passes; "2.5s" fails because stod uses 3
    // of its 4 characters; "0" and "-1" fail on the sign test. Text that stod cannot read throws
    // and ends in the same error.
    auto number = [&](const std::string& text, const std::string& flag) -> std::optional<double> {
        try {
            std::size_t used = 0;
            double v = std::stod(text, &used);
            if (used == text.size() && v > 0) return v;
        } catch (...) {
        }
        r.error = flag + " needs a positive number, not '" + text + "'";
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--no-render") o.headless = true, o.render = false;
        else if (a == "--frame-step") {
            // frameStepGiven tells a step typed as the default value from one that was not given.
            if (auto v = value(i, a))
                if (auto n = number(*v, a)) o.frameStep = *n, o.frameStepGiven = true;
        } else if (a == "--seconds") {
            if (auto v = value(i, a))
                if (auto n = number(*v, a)) o.seconds = *n;
        } else if (a == "--frames") {
            // The cast drops the fraction, so 2.5 becomes 2 frames.
            if (auto v = value(i, a))
                if (auto n = number(*v, a)) o.frames = static_cast<long>(*n);
        } else if (a == "--size") {
            if (auto v = value(i, a))
                if (!ParseSize(*v, o.width, o.height)) r.error = "--size needs WIDTHxHEIGHT, e.g. 1280x720";
        } else if (a == "--level") {
            if (auto v = value(i, a)) {
                // Only the name is checked here. RunGame refuses a known theme that has no level
                // state template yet.
                if (!Content::FindTheme(*v)) r.error = "Unknown level theme '" + *v + "'. Themes: " + ThemeList();
                else o.level = *v;
            }
        } else if (a == "--track") {
            if (auto v = value(i, a)) o.track = *v;
        } else if (a == "--mode") {
            if (auto v = value(i, a)) {
                // o.mode keeps the value that ModeFromName returns, not the name as typed.
                if (auto mode = Content::ModeFromName(*v)) o.mode = *mode;
                else r.error = "Unknown mode '" + *v + "'. Modes: Standard, Free, Hard, Cinematic";
            }
        } else if (a == "--language") {
            if (auto v = value(i, a)) {
                if (*v == PrefsConstants::prefs_lang_english || *v == PrefsConstants::prefs_lang_russian) o.language = *v;
                else r.error = "Unknown language '" + *v + "'. Languages: English, Russian";
            }
        } else if (a == "--screenshot") {
            if (auto v = value(i, a)) o.screenshot = *v;
        } else if (a == "--at") {
            if (auto v = value(i, a))
                if (auto n = number(*v, a)) o.at = *n;
        } else if (a == "--result-json") {
            if (auto v = value(i, a)) o.resultJson = *v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--replay") {
            if (auto v = value(i, a)) o.replay = *v;
        } else if (a == "--radio") {
            o.radio = true;
        } else if (a == "--favourites") {
            o.radioFavourites = true;
        } else if (a == "--folder") {
            if (auto v = value(i, a)) o.radioFolder = *v;
        } else if (a == "--radio-count") {
            if (auto v = value(i, a))
                if (auto n = number(*v, a)) {
                    // number also lets 2.5 through, so comparing with the value cast to int
                    // refuses fractions. The range test stands first because converting a double
                    // outside int's range is undefined.
                    if (*n >= 1 && *n <= 1e6 && *n == static_cast<int>(*n)) o.radioCount = static_cast<int>(*n);
                    else r.error = "--radio-count needs a whole number of tracks, not '" + *v + "'";
                }
        } else if (a == "--seed") {
            if (auto v = value(i, a)) {
                std::size_t used = 0;
                unsigned long seed = 0;
                try {
                    seed = std::stoul(*v, &used);
                } catch (...) {
                    used = 0;
                }
                // "12x" fails because stoul uses 2 of its 3 characters. stoul accepts a minus sign
                // and wraps the value round, so "-1" is refused by its first character. The upper
                // limit needs its own test where unsigned long has 64 bits.
                if (used != v->size() || v->front() == '-' || seed > 0xffffffffUL)
                    r.error = "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
                else
                    o.seed = static_cast<std::uint32_t>(seed);
            }
        } else if (a == "--gles") {
            o.gles = true;
        } else if (a == "--music-dir") {
            // Each --music-dir adds a folder, whereas a repeated --track keeps just the last one.
            if (auto v = value(i, a)) o.musicDirs.push_back(*v);
        } else {
            r.error = "Unknown option '" + a + "' (see korvane --help)";
        }
    }
    if (r.error.empty() && !o.replay.empty() && (o.level || o.mode || o.autoplay || o.at))
        r.error = "--replay takes its level and mode from the recording and steers by it: no --level, --mode, --autoplay or --at";
    if (r.error.empty() && (o.radioFavourites || o.radioFolder || o.radioCount) && !o.radio)
        r.error = "--favourites, --folder and --radio-count need --radio";
    if (r.error.empty() && o.radioFavourites && o.radioFolder) r.error = "--favourites and --folder cannot go together";
    if (r.error.empty() && o.radio && o.track) r.error = "--radio chooses its own tracks: leave out --track";
    if (r.error.empty() && o.radio && o.at) r.error = "--at needs one track, not --radio";
    if (r.error.empty() && o.radio && !o.replay.empty()) r.error = "--replay races one recording, not --radio";
    // Filled in before the tests below that ask for a level, so `--radio --mode Hard` passes
    // without --level.
    if (r.error.empty() && o.radio && !o.level) o.level = "Vega";
    // With --replay only --track can get this far, since --mode was refused above; the level then
    // comes from the recording.
    if (r.error.empty() && (o.track || o.mode) && !o.level && o.replay.empty()) r.error = "--track and --mode need --level THEME";
    if (r.error.empty() && !o.resultJson.empty() && !o.level && o.replay.empty())
        r.error = "--result-json needs --level THEME or --replay FILE";
    // Known before the race, not after it.
    if (r.error.empty() && !o.resultJson.empty() && !CanWriteInto(o.resultJson))
        r.error = "--result-json: cannot write a file at " + o.resultJson;
    if (r.error.empty() && o.at && (o.screenshot.empty() || !o.level))
        r.error = "--at needs --screenshot OUT.png and --level THEME";
    // --at is enough by itself, as it names the frame by its audio time.
    if (r.error.empty() && !o.screenshot.empty() && !o.seconds && !o.frames && !o.at)
        r.error = "--screenshot needs --seconds, --frames or --at to know which frame to write";
    if (r.error.empty() && !o.screenshot.empty() && !o.render) r.error = "--screenshot cannot work with --no-render";
    return r;
}

} // namespace Korvane::App
