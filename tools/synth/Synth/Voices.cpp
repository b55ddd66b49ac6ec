/*
 * Synthesises the drums, notes and effects sample by sample from sines, sawtooths and noise. Each
 * voice keeps its oscillator and filter state in locals and passes a lambda to ForEachFrame, which
 * supplies the absolute frame for the mix and the time since the sound began for the envelopes.
 * Nothing carries over between calls except the caller's Noise, which moves on with each noisy
 * sound.
 */
#include "Synth/Voices.h"

#include "Synth/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Chamberlin state-variable low-pass; cheap and stable for the cutoffs used here.
class LowPass {
public:
    float Process(float x, float cutoff, float rate) {
        // The sine is only worked out again when the cutoff changes, so a fixed cutoff costs it
        // once. The rate is not compared, so one filter must keep to one rate.
        if (cutoff != _cutoff) {
            _cutoff = cutoff;
            // The cap at a sixth of the rate keeps the coefficient at or below 2 * sin(pi / 6) =
            // 1; at 44100 Hz it lies at 7350 Hz.
            _f = 2.0f * Sin(3.14159265f * std::min(cutoff, rate / 6.0f) / rate);
        }
        const float f = _f;
        // The order matters: the low output uses the old band value, and the band then uses the
        // new low one.
        _low += f * _band;
        const float high = x - _low - 0.7f * _band;
        _band += f * high;
        return _low;
    }

private:
    float _low = 0.0f;
    float _band = 0.0f;
    float _cutoff = -1.0f;
    float _f = 0.0f;
};

class Saw {
public:
    float Next(float freq, float rate) {
        _phase += freq / rate;
        // Wrapping to 0..1 keeps the float precision the same however long the note is.
        _phase -= std::floor(_phase);
        return 2.0f * _phase - 1.0f;
    }

private:
    float _phase = 0.0f;
};

// Linear attack, exponential-free sustain and linear release over the note's length.
float Envelope(float t, float length, float attack, float release) {
    // The attack is tested first, so attack and release should fit into the length together;
    // otherwise the level jumps where the attack ends.
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

// Calls sample(frame, t) for every frame of a sound `seconds` long starting at `start`.
template <typename F>
void ForEachFrame(const Mix& mix, double start, float seconds, const F& sample) {
    const float rate = static_cast<float>(mix.Rate());
    const std::int64_t first = mix.FrameAt(start);
    const auto n = static_cast<std::int64_t>(seconds * rate);
    // Frames outside the mix are still passed on, so a sound draws the same amount of noise even
    // where the mix cuts it off.
    for (std::int64_t i = 0; i < n; ++i) sample(first + i, static_cast<float>(i) / rate);
}

} // namespace

void Voices::Kick(Mix& mix, double start, float gain) {
    const float rate = static_cast<float>(mix.Rate());
    float phase = 0.0f;
    ForEachFrame(mix, start, 0.4f, [&](std::int64_t frame, float t) {
        // The pitch falls from 155 Hz towards 45 Hz, so the phase is summed step by step;
        // multiplying the current frequency by t would give a different sweep.
        phase += kTwoPi * (45.0f + 110.0f * Exp(-t / 0.035f)) / rate;
        const float body = Sin(phase) * Exp(-t / 0.16f);
        const float click = Exp(-t / 0.003f) * 0.4f;
        mix.Add(frame, gain * (body + click * Sin(phase * 7.0f)), 0.0f);
    });
}

void Voices::Snare(Mix& mix, double start, float gain, Noise& noise) {
    float previous = 0.0f;
    ForEachFrame(mix, start, 0.3f, [&](std::int64_t frame, float t) {
        const float white = noise.Next();
        // The difference of neighbouring samples weakens the low frequencies of the noise.
        const float bright = white - previous;
        previous = white;
        const float tone = Sin(kTwoPi * 185.0f * t) * Exp(-t / 0.05f) * 0.6f;
        mix.Add(frame, gain * (tone + bright * Exp(-t / 0.07f) * 0.5f), -0.1f);
    });
}

void Voices::Hat(Mix& mix, double start, float gain, bool open, Noise& noise) {
    const float decay = open ? 0.09f : 0.014f;
    float x1 = 0.0f;
    float x2 = 0.0f;
    // After six decay times about 0.25% of the level is left, so the end is not heard as a cut:
    // 0.084 s closed, 0.54 s open.
    ForEachFrame(mix, start, decay * 6.0f, [&](std::int64_t frame, float t) {
        const float white = noise.Next();
        const float high = white - 2.0f * x1 + x2; // second difference: a steep high-pass
        x2 = x1;
        x1 = white;
        mix.Add(frame, gain * 0.25f * high * Exp(-t / decay), 0.35f);
    });
}

void Voices::Bass(Mix& mix, double start, double length, float freq, float gain) {
    const float rate = static_cast<float>(mix.Rate());
    const auto len = static_cast<float>(length);
    Saw saw;
    LowPass filter;
    float sub = 0.0f;
    ForEachFrame(mix, start, len, [&](std::int64_t frame, float t) {
        sub += kTwoPi * freq / rate;
        // The filter closes from 1680 Hz towards 180 Hz, which gives the note its pluck; the sine
        // at the same pitch keeps the bottom steady.
        const float cutoff = 180.0f + 1500.0f * Exp(-t / 0.07f);
        const float body = filter.Process(saw.Next(freq, rate), cutoff, rate);
        const float env = Envelope(t, len, 0.004f, 0.03f);
        mix.Add(frame, gain * env * (0.7f * body + 0.5f * Sin(sub)), 0.0f);
    });
}

void Voices::Lead(Mix& mix, double start, double length, float freq, float gain, float pan) {
    const float rate = static_cast<float>(mix.Rate());
    const auto len = static_cast<float>(length);
    Saw a;
    Saw b;
    LowPass filter;
    ForEachFrame(mix, start, len, [&](std::int64_t frame, float t) {
        const float vibrato = t > 0.15f ? 1.0f + 0.004f * Sin(kTwoPi * 5.5f * t) : 1.0f;
        // Two sawtooths 0.8% apart beat slowly against each other: at 440 Hz, about 3.5 times a
        // second.
        const float raw = a.Next(freq * 1.004f * vibrato, rate) + b.Next(freq * 0.996f * vibrato, rate);
        const float cutoff = 1800.0f + 2600.0f * Exp(-t / 0.18f);
        const float decay = 0.7f + 0.3f * Exp(-t / 0.15f);
        // Half the length limits the release of short notes: one of 0.115 s releases over 0.057 s
        // instead of 0.12 s.
        const float env = Envelope(t, len, 0.01f, std::min(0.12f, len * 0.5f)) * decay;
        mix.Add(frame, gain * 0.35f * env * filter.Process(raw, cutoff, rate), pan);
    });
}

void Voices::Pad(Mix& mix, double start, double length, std::span<const float> freqs, float gain) {
    const float rate = static_cast<float>(mix.Rate());
    const auto len = static_cast<float>(length);
    for (float freq : freqs) {
        // Each note needs its own oscillators and filters, as their state belongs to one pitch and
        // side. The slight detuning between the sides makes the chord wide.
        Saw left;
        Saw right;
        LowPass filterLeft;
        LowPass filterRight;
        ForEachFrame(mix, start, len, [&](std::int64_t frame, float t) {
            // At most 40% each for attack and release, so they never overlap: 1.97 s gives 0.6 s
            // and 0.79 s.
            const float env = Envelope(t, len, std::min(0.6f, len * 0.4f), std::min(0.8f, len * 0.4f)) * gain * 0.12f;
            const float l = filterLeft.Process(left.Next(freq * 0.997f, rate), 900.0f, rate);
            const float r = filterRight.Process(right.Next(freq * 1.003f, rate), 900.0f, rate);
            mix.AddStereo(frame, env * l, env * r);
        });
    }
}

void Voices::Riser(Mix& mix, double start, double length, float gain, Noise& noise) {
    const float rate = static_cast<float>(mix.Rate());
    const auto len = static_cast<float>(length);
    LowPass filter;
    ForEachFrame(mix, start, len, [&](std::int64_t frame, float t) {
        const float progress = t / len;
        // The square holds the brightness back: halfway through, the cutoff is 2050 Hz of the
        // final 7300 Hz.
        const float cutoff = 300.0f + 7000.0f * progress * progress;
        mix.Add(frame, gain * 0.3f * progress * filter.Process(noise.Next(), cutoff, rate), 0.0f);
    });
}

void Voices::Click(Mix& mix, double start, float gain, float pan, Noise& noise) {
    ForEachFrame(mix, start, 0.12f, [&](std::int64_t frame, float t) {
        // The noise is at full strength from the first frame and marks the onset, while the sine
        // starts at zero and lasts longer.
        const float tick = noise.Next() * Exp(-t / 0.01f);
        const float thump = Sin(kTwoPi * 220.0f * t) * Exp(-t / 0.03f);
        mix.Add(frame, gain * (0.6f * tick + 0.4f * thump), pan);
    });
}

} // namespace Synth
