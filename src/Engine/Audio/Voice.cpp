#include "Engine/Audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

Voice::Voice(std::shared_ptr<const DecodedAudio> data, int outputRate)
    : data_(std::move(data)), length_(data_->frames), denominator_(std::int64_t(outputRate) * kSubsteps) {
    SetRate(data_->sampleRate);
    ended_ = length_ == 0;
}

void Voice::SetPosition(std::uint32_t frame) {
    frame_ = frame;
    fraction_ = 0;
    ended_ = false;
    WrapOrEnd();
}

void Voice::SetRate(double framesPerSecond) {
    auto step = std::int64_t(std::llround(std::max(0.0, framesPerSecond) * kSubsteps));
    stepWhole_ = step / denominator_;
    stepFraction_ = step % denominator_;
}

float Voice::Sample(std::int64_t frame, int channel) const {
    if (frame < 0 || frame >= length_) {
        if (!loop_ || length_ == 0) return 0.0f;
        frame = ((frame % length_) + length_) % length_;
    }
    return float(data_->samples[std::size_t(frame) * data_->channels + channel]) * (1.0f / 32768.0f);
}

void Voice::WrapOrEnd() {
    if (frame_ < length_) return;
    if (loop_ && length_ > 0)
        frame_ %= length_;
    else
        ended_ = true;
}

void Voice::Render(float* out, int frames) {
    const int channels = data_->channels;
    for (int i = 0; i < frames; ++i, out += channels) {
        if (ended_) {
            std::fill_n(out, std::size_t(frames - i) * channels, 0.0f);
            return;
        }
        // Four-point cubic Hermite; at a whole position it returns the sample itself.
        const float t = float(double(fraction_) / double(denominator_));
        const bool inside = frame_ >= 1 && frame_ + 2 < length_;
        const std::int16_t* at = inside ? &data_->samples[std::size_t(frame_ - 1) * channels] : nullptr;
        for (int c = 0; c < channels; ++c) {
            float xm1, x0, x1, x2;
            if (inside) {
                constexpr float k = 1.0f / 32768.0f;
                xm1 = at[c] * k, x0 = at[channels + c] * k, x1 = at[2 * channels + c] * k, x2 = at[3 * channels + c] * k;
            } else {
                xm1 = Sample(frame_ - 1, c), x0 = Sample(frame_, c), x1 = Sample(frame_ + 1, c), x2 = Sample(frame_ + 2, c);
            }
            float c1 = 0.5f * (x1 - xm1);
            float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
            float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
            out[c] = ((c3 * t + c2) * t + c1) * t + x0;
        }
        frame_ += stepWhole_;
        fraction_ += stepFraction_;
        if (fraction_ >= denominator_) {
            fraction_ -= denominator_;
            ++frame_;
        }
        WrapOrEnd();
    }
}

void Voice::Skip(std::int64_t frames) {
    if (ended_ || frames <= 0) return;
    std::int64_t fraction = fraction_ + frames * stepFraction_;
    frame_ += frames * stepWhole_ + fraction / denominator_;
    fraction_ = fraction % denominator_;
    WrapOrEnd();
}

} // namespace Engine::Audio
