#include "Engine/Audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

Voice::Voice(std::shared_ptr<const DecodedAudio> data, int outputRate)
    : _data(std::move(data)), _length(_data->frames), _denominator(std::int64_t(outputRate) * kSubsteps) {
    SetRate(_data->sampleRate);
    _ended = _length == 0;
}

void Voice::SetPosition(std::uint32_t frame) {
    _frame = frame;
    _fraction = 0;
    _ended = false;
    WrapOrEnd();
}

void Voice::SetRate(double framesPerSecond) {
    auto step = std::int64_t(std::llround(std::max(0.0, framesPerSecond) * kSubsteps));
    _stepWhole = step / _denominator;
    _stepFraction = step % _denominator;
}

float Voice::Sample(std::int64_t frame, int channel) const {
    if (frame < 0 || frame >= _length) {
        if (!_loop || _length == 0) return 0.0f;
        frame = ((frame % _length) + _length) % _length;
    }
    return float(_data->samples[std::size_t(frame) * _data->channels + channel]) * (1.0f / 32768.0f);
}

void Voice::WrapOrEnd() {
    if (_frame < _length) return;
    if (_loop && _length > 0)
        _frame %= _length;
    else
        _ended = true;
}

void Voice::Render(float* out, int frames) {
    const int channels = _data->channels;
    for (int i = 0; i < frames; ++i, out += channels) {
        if (_ended) {
            std::fill_n(out, std::size_t(frames - i) * channels, 0.0f);
            return;
        }
        // Four-point cubic Hermite; at a whole position it returns the sample itself.
        const float t = float(double(_fraction) / double(_denominator));
        const bool inside = _frame >= 1 && _frame + 2 < _length;
        const std::int16_t* at = inside ? &_data->samples[std::size_t(_frame - 1) * channels] : nullptr;
        for (int c = 0; c < channels; ++c) {
            float xm1, x0, x1, x2;
            if (inside) {
                constexpr float k = 1.0f / 32768.0f;
                xm1 = at[c] * k, x0 = at[channels + c] * k, x1 = at[2 * channels + c] * k, x2 = at[3 * channels + c] * k;
            } else {
                xm1 = Sample(_frame - 1, c), x0 = Sample(_frame, c), x1 = Sample(_frame + 1, c), x2 = Sample(_frame + 2, c);
            }
            float c1 = 0.5f * (x1 - xm1);
            float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
            float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
            out[c] = ((c3 * t + c2) * t + c1) * t + x0;
        }
        _frame += _stepWhole;
        _fraction += _stepFraction;
        if (_fraction >= _denominator) {
            _fraction -= _denominator;
            ++_frame;
        }
        WrapOrEnd();
    }
}

void Voice::Skip(std::int64_t frames) {
    if (_ended || frames <= 0) return;
    std::int64_t fraction = _fraction + frames * _stepFraction;
    _frame += frames * _stepWhole + fraction / _denominator;
    _fraction = fraction % _denominator;
    WrapOrEnd();
}

} // namespace Engine::Audio
