#pragma once
#include "Synth/Pcm.h"

#include <cstdint>
#include <vector>

namespace Synth {

// A stereo float mix bus that voices add into; converted to 16-bit at the end.
class Mix {
public:
    Mix(int sampleRate, double seconds);

    int Rate() const { return _rate; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(_left.size()); }
    std::int64_t FrameAt(double seconds) const;
    // Adds a sample with equal-power panning (pan -1 left .. 1 right); frames outside are ignored.
    void Add(std::int64_t frame, float value, float pan);
    void AddStereo(std::int64_t frame, float left, float right);

    // Fades the ends, scales the loudest sample to `peak` and converts (mono mixes both sides).
    // A positive `drive` saturates softly (tanh) first, which lifts the loud passages' density.
    Pcm ToPcm(int channels, float peak, double fadeInSec, double fadeOutSec, float drive = 0.0f) const;

private:
    int _rate;
    std::vector<float> _left;
    std::vector<float> _right;
};

// xorshift32: the same noise on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    float Next(); // uniform in [-1, 1)
    std::uint32_t NextInt(std::uint32_t bound);

private:
    std::uint32_t _state;
};

} // namespace Synth
