#pragma once
#include "Synth/Mix.h"

#include <span>

namespace Synth {

// The instruments of the demo tracks. Each renders one hit or note into the mix at `start` seconds.
struct Voices {
    static void Kick(Mix& mix, double start, float gain);
    static void Snare(Mix& mix, double start, float gain, Noise& noise);
    static void Hat(Mix& mix, double start, float gain, bool open, Noise& noise);
    static void Bass(Mix& mix, double start, double length, float freq, float gain);
    static void Lead(Mix& mix, double start, double length, float freq, float gain, float pan);
    static void Pad(Mix& mix, double start, double length, std::span<const float> freqs, float gain);
    // Rising filtered noise, for the bars before a drop.
    static void Riser(Mix& mix, double start, double length, float gain, Noise& noise);
    // A short broadband tick with a low thump: the fixture click.
    static void Click(Mix& mix, double start, float gain, float pan, Noise& noise);
};

} // namespace Synth
