/*
 * Turns a Song description into audio. Render builds a Renderer, which derives a four-bar melody
 * from the song's seed and then walks the sections bar by bar, calling Voices to add notes and
 * drum hits to one Mix; ToPcm finishes the level and the fades. Drums and risers share one noise
 * generator, so the order of the calls is part of the result: moving one changes the noise of
 * those after it.
 */
#include "Synth/Song.h"

#include "Synth/Mix.h"
#include "Synth/PortableMath.h"
#include "Synth/Voices.h"

#include <cmath>

namespace Synth {
namespace {

constexpr std::array<int, 7> kMinorScale{0, 2, 3, 5, 7, 8, 10};
// Room after the last bar for echoes and releases; Render's 4 s fade-out therefore begins 1.5 s
// before that bar ends.
constexpr double kTailSeconds = 2.5;

float DegreeHz(float tonicHz, int degree) {
    // Rounds down for negative degrees too, so that step stays in 0..6: degree -1 gives octave -1,
    // step 6 and 10 - 12 = -2 semitones. Degree 9 gives octave 1, step 2 and 15 semitones.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    const int semitones = kMinorScale[static_cast<std::size_t>(step)] + 12 * octave;
    return tonicHz * Pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

// A four-bar melody of 16th steps: scale-degree offsets from the bar's chord root, -99 for a rest
// and 99 for holding the previous note.
constexpr int kRest = -99;
// Both markers must stay outside -2..9, the range MakeMotif allows for real degrees.
constexpr int kHold = 99;

// Beats take a random chord tone; the steps between them rest, hold or move at most two degrees
// from the previous note. Beats always hold a note, so a hold never reaches across a bar line.
std::array<int, 64> MakeMotif(Noise& rng) {
    std::array<int, 64> motif{};
    constexpr std::array<int, 5> chordTones{0, 2, 4, 7, 9};
    int previous = 0;
    for (std::size_t step = 0; step < motif.size(); ++step) {
        const bool onBeat = step % 4 == 0;
        // Drawn on each step, even where the result goes unused, so the draws behind it shift if
        // this moves into a branch.
        const std::uint32_t roll = rng.NextInt(10);
        if (step % 16 >= 12 && step % 16 != 12) {
            motif[step] = kHold; // each bar ends on a long note
        } else if (!onBeat && roll < 4) {
            // Off the beat, rolls 0 and 1 rest, 2 and 3 hold, and the other six of ten make a new
            // note.
            motif[step] = roll < 2 ? kRest : kHold;
        } else {
            int degree = onBeat ? chordTones[rng.NextInt(chordTones.size())] : previous + static_cast<int>(rng.NextInt(5)) - 2;
            if (degree < -2) degree = -2;
            if (degree > 9) degree = 9;
            motif[step] = degree;
            previous = degree;
        }
    }
    // The phrase opens on the chord root. The steps after it were already worked out from the
    // degree drawn before, which this replaces.
    motif[0] = 0;
    return motif;
}

class Renderer {
public:
    // Keeps a reference, so the song must outlive the renderer. The melody has its own generator,
    // which leaves it independent of how much noise the drums use.
    Renderer(const Song& song) : _song(song), _mix(song.sampleRate, song.Seconds()), _noise(song.seed), _motifRng(song.seed * 7919u + 1u) {
        _motif = MakeMotif(_motifRng);
    }

    // The returned mix belongs to the renderer and must be used while that lives. Voices add to
    // what is there, so a second run would double the song.
    Mix& Run() {
        int bar = 0;
        for (const Section& section : _song.sections) {
            // bar counts through the whole song and sets time and chord; b restarts in each
            // section and places the riser and roll.
            for (int b = 0; b < section.bars; ++b, ++bar) RenderBar(section, bar, b);
        }
        return _mix;
    }

private:
    double Step() const { return _song.BarSeconds() / 16.0; }

    void RenderBar(const Section& section, int bar, int barInSection) {
        const double start = bar * _song.BarSeconds();
        const float level = section.level;
        const int root = _song.progression[static_cast<std::size_t>(bar % 4)];
        const bool lastBar = barInSection == section.bars - 1;
        if (section.parts & Pad) {
            // Root, third and fifth: every other degree of the scale.
            const std::array<float, 3> chord{DegreeHz(_song.tonicHz, root), DegreeHz(_song.tonicHz, root + 2),
                                             DegreeHz(_song.tonicHz, root + 4)};
            // The extra 2% lets the chord's release run a little into the next bar.
            Voices::Pad(_mix, start, _song.BarSeconds() * 1.02, chord, level);
        }
        // One call covers both final bars, so in an 8-bar section it happens at bar 6 only. A
        // one-bar section gets no riser.
        if ((section.parts & Riser) && barInSection == section.bars - 2)
            Voices::Riser(_mix, start, 2.0 * _song.BarSeconds(), level, _noise);
        for (int step = 0; step < 16; ++step) {
            const double t = start + step * Step();
            const auto s = static_cast<std::size_t>(step);
            if ((section.parts & Kick) && _song.kick[s] == 'x') Voices::Kick(_mix, t, 0.9f * level);
            // Even steps in the first half, then every step: twelve hits, growing from 0.125 to
            // about 0.36 of the level. The steps left out fall back to the written snare pattern.
            const bool roll = (section.parts & Roll) && lastBar && (step >= 8 || step % 2 == 0);
            if (roll) Voices::Snare(_mix, t, 0.25f * level * (0.5f + step / 16.0f), _noise);
            else if ((section.parts & Snare) && _song.snare[s] == 'x') Voices::Snare(_mix, t, 0.6f * level, _noise);
            if ((section.parts & Hats) && _song.hats[s] != '.') Voices::Hat(_mix, t, 0.5f * level, _song.hats[s] == 'o', _noise);
            if ((section.parts & Bass) && _song.bass[s] != '.') {
                // Two octaves below the tonic: with 220 Hz and root 5 this is 55 Hz raised by 8
                // semitones, about 87.3 Hz, or 174.6 Hz for 'o'.
                const float hz = DegreeHz(_song.tonicHz / 4.0f, root) * (_song.bass[s] == 'o' ? 2.0f : 1.0f);
                Voices::Bass(_mix, t, Step() * 1.8, hz, 0.5f * level);
            }
        }
        if (section.parts & Lead) RenderLead(start, level, root, bar);
    }

    // The motif follows the chords; every second phrase lifts the melody an octave.
    void RenderLead(double start, float level, int root, int bar) {
        // Seven degrees make one octave. Bar 5 lies in the second phrase, so it is lifted and
        // reads the motif from step 16.
        const int lift = (bar / 4) % 2 == 1 ? 7 : 0;
        const auto phraseStep = static_cast<std::size_t>((bar % 4) * 16);
        for (std::size_t step = 0; step < 16; ++step) {
            const int degree = _motif[phraseStep + step];
            // Holds are already counted in the length of the note before them; a hold after a rest
            // stays silent.
            if (degree == kRest || degree == kHold) continue;
            std::size_t length = 1;
            while (step + length < 16 && _motif[phraseStep + step + length] == kHold) ++length;
            const double t = start + static_cast<double>(step) * Step();
            const double duration = static_cast<double>(length) * Step() * 0.95;
            const float hz = DegreeHz(_song.tonicHz, root + degree + lift);
            Voices::Lead(_mix, t, duration, hz, 0.45f * level, -0.2f);
            Voices::Lead(_mix, t + 3.0 * Step(), duration, hz, 0.14f * level, 0.6f); // echo
        }
    }

    const Song& _song;
    Mix _mix;
    Noise _noise;
    Noise _motifRng;
    std::array<int, 64> _motif{};
};

// The initialisers follow the field order of Song. Each pattern needs 16 characters, since
// RenderBar indexes all of them, and each section here is a multiple of four bars, so each starts
// on the first chord of the progression.
std::vector<Song> MakeSongs() {
    constexpr unsigned drums = Kick | Snare | Hats;
    constexpr unsigned full = drums | Bass | Lead | Pad;
    std::vector<Song> songs;
    songs.push_back(Song{"neon-drift", "Neon Drift", 124.0, 44100, 220.0f, {0, 5, 2, 6},
                         "x...x...x...x...", "....x.......x...", "..x...x...x...xo", "x.x.x.xox.x.x.xo",
                         {{8, Pad | Hats, 0.3f},
                          {8, Kick | Hats | Bass | Pad | Riser, 0.6f},
                          {16, full, 1.0f},
                          {8, Pad | Lead, 0.3f},
                          {8, Kick | Hats | Bass | Lead | Riser | Roll, 0.65f},
                          {16, full, 1.0f},
                          {8, Pad | Kick | Hats, 0.35f}},
                         11});
    songs.push_back(Song{"midnight-circuit", "Midnight Circuit", 100.0, 44100, 146.83f, {0, 3, 5, 4},
                         "x.....x...x.....", "....x.......x..x", "x.x.x.x.x.x.x.x.", "x..x..x...x..o..",
                         {{8, Pad | Hats, 0.3f},
                          {16, Kick | Snare | Hats | Bass, 0.55f},
                          {16, full, 1.0f},
                          {8, Pad | Lead, 0.3f},
                          {12, full | Roll, 1.0f},
                          {4, Pad, 0.25f}},
                         23});
    songs.push_back(Song{"glass-horizon", "Glass Horizon", 138.0, 48000, 185.0f, {0, 6, 5, 4},
                         "x...x...x...x..x", "....x.......x...", "xxoxxxoxxxoxxxox", "xoxoxoxoxoxoxoxo",
                         {{8, Pad | Lead, 0.3f},
                          {8, Pad | Lead | Hats | Riser, 0.45f},
                          {16, full, 1.0f},
                          {8, Pad | Bass, 0.35f},
                          {8, Kick | Bass | Hats | Lead | Riser | Roll, 0.7f},
                          {24, full, 1.0f},
                          {12, Pad | Lead | Hats, 0.3f}},
                         37});
    return songs;
}

} // namespace

double Song::Seconds() const {
    // For neon-drift, 72 bars at 124 bpm give about 139.35 s, plus the tail 141.85 s.
    int bars = 0;
    for (const Section& s : sections) bars += s.bars;
    return bars * BarSeconds() + kTailSeconds;
}

const std::vector<Song>& DemoSongs() {
    // Built once on first use and constant afterwards, so the pointers from FindSong stay valid.
    static const std::vector<Song> songs = MakeSongs();
    return songs;
}

const Song* FindSong(const std::string& id) {
    for (const Song& song : DemoSongs())
        if (song.id == id) return &song;
    return nullptr;
}

Pcm Render(const Song& song, int channels) {
    Renderer renderer(song);
    return renderer.Run().ToPcm(channels, 0.89f, 0.02, 4.0, 2.0f);
}

} // namespace Synth
