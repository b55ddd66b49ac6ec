// korvane-synth: renders the bundled demo tracks and the audio test fixtures, deterministically.
#include "Synth/Fixtures.h"
#include "Synth/Song.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Returns 2 so main can pass it straight on as the exit status, distinct from the 1 used when a
// recognised command fails.
int Usage() {
    std::fputs("usage: korvane-synth list\n"
               "       korvane-synth track ID OUT.wav\n"
               "       korvane-synth fixtures DIR\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Dropping the program name puts the command at args[0], so "track ID OUT.wav" gives a size of
    // 3.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The size test must come first: with no arguments, args[0] would read past an empty vector.
    if (args.size() == 1 && args[0] == "list") {
        for (const Synth::Song& song : Synth::DemoSongs())
            std::printf("%s\t%s\t%d Hz\t%.1f s\n", song.id.c_str(), song.title.c_str(), song.sampleRate, song.Seconds());
        return 0;
    }
    if (args.size() == 3 && args[0] == "track") {
        const Synth::Song* song = Synth::FindSong(args[1]);
        // An unknown ID yields null, which has to be caught before the dereference in Render
        // below.
        if (!song) {
            std::fprintf(stderr, "korvane-synth: no demo track \"%s\"\n", args[1].c_str());
            return 1;
        }
        if (!Synth::WriteWav(Synth::Render(*song, 2), args[2], song->title, "Korvane")) {
            std::fprintf(stderr, "korvane-synth: cannot write %s\n", args[2].c_str());
            return 1;
        }
        return 0;
    }
    if (args.size() == 2 && args[0] == "fixtures") {
        if (!Synth::Fixtures::WriteAll(args[1])) {
            std::fprintf(stderr, "korvane-synth: cannot write the fixtures into %s\n", args[1].c_str());
            return 1;
        }
        return 0;
    }
    // Reached with no arguments, an unknown command or a wrong argument count, such as "list" plus
    // an extra word.
    return Usage();
}
