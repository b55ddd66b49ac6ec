/*
 * Sums sounds into two float channels and turns the result into 16-bit samples, with a seeded
 * noise source beside it. Voices add at absolute frames in any number; levels are only settled in
 * ToPcm, which needs the finished mix because it scales by the loudest sample.
 */
#include "Synth/Mix.h"

#include "Synth/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace Synth {

Mix::Mix(int sampleRate, double seconds)
    : _rate(sampleRate),
      _left(static_cast<std::size_t>(std::llround(seconds * sampleRate))),
      _right(_left.size()) {}

std::int64_t Mix::FrameAt(double seconds) const { return static_cast<std::int64_t>(std::llround(seconds * _rate)); }

void Mix::Add(std::int64_t frame, float value, float pan) {
    // Maps pan -1..1 to 0..pi/2, where the squares of cosine and sine sum to 1: pan 0 gives about
    // 0.707 on each side.
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    AddStereo(frame, value * Cos(angle), value * Sin(angle));
}

void Mix::AddStereo(std::int64_t frame, float left, float right) {
    if (frame < 0 || frame >= Frames()) return;
    _left[static_cast<std::size_t>(frame)] += left;
    _right[static_cast<std::size_t>(frame)] += right;
}

Pcm Mix::ToPcm(int channels, float peak, double fadeInSec, double fadeOutSec, float drive) const {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < _left.size(); ++i) loudest = std::max({loudest, std::fabs(_left[i]), std::fabs(_right[i])});
    // A silent mix gets gain 0 instead of a division by zero. The peak is measured before the
    // fades, so a loudest sample inside a fade ends up below `peak`.
    const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    const auto fadeIn = static_cast<double>(FrameAt(fadeInSec));
    const auto fadeOut = static_cast<double>(FrameAt(fadeOutSec));
    const auto frames = static_cast<double>(Frames());

    Pcm pcm;
    pcm.sampleRate = _rate;
    pcm.channels = channels;
    pcm.samples.reserve(_left.size() * static_cast<std::size_t>(channels));
    // Dividing by Tanh(drive) keeps a sample at `peak` where it is while quieter ones rise: with
    // drive 2 and peak 0.89, 0.445 becomes about 0.70.
    const float shapeNorm = drive > 0.0f ? peak / Tanh(drive) : 0.0f;
    auto shape = [&](float v) { return drive > 0.0f ? Tanh(drive * v / peak) * shapeNorm : v; };
    auto toInt = [&](float v) { return static_cast<std::int16_t>(std::lround(std::clamp(shape(v), -1.0f, 1.0f) * 32767.0f)); };
    for (std::size_t i = 0; i < _left.size(); ++i) {
        const double pos = static_cast<double>(i);
        double fade = 1.0;
        if (fadeIn > 0 && pos < fadeIn) fade = pos / fadeIn;
        if (fadeOut > 0 && frames - pos < fadeOut) fade = std::min(fade, (frames - pos) / fadeOut);
        const float g = gain * static_cast<float>(fade);
        if (channels == 1) {
            pcm.samples.push_back(toInt((_left[i] + _right[i]) * 0.5f * g));
        } else {
            pcm.samples.push_back(toInt(_left[i] * g));
            pcm.samples.push_back(toInt(_right[i] * g));
        }
    }
    return pcm;
}

float Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly, so the largest value stays just below 1.
    return static_cast<float>(_state >> 8) / 8388608.0f - 1.0f;
}

std::uint32_t Noise::NextInt(std::uint32_t bound) {
    // The state advances even when bound is 0.
    Next();
    return bound ? _state % bound : 0;
}

} // namespace Synth
