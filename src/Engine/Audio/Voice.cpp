/*
 * Resamples one sound to the output rate by moving a read position once per output frame and
 * interpolating between source frames. The position is frame_ plus fraction_ / denominator_, and
 * SetRate splits the step the same way. Render and Skip advance it with the same integer
 * arithmetic, then WrapOrEnd loops it or ends the voice.
 */
#include "Engine/Audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

Voice::Voice(std::shared_ptr<FrameSource> source, int outputRate)
    : source_(std::move(source)), length_(source_->frames()), denominator_(std::int64_t(outputRate) * kSubsteps) {
    SetRate(source_->sampleRate());
    ended_ = length_ == 0;
}

void Voice::SetPosition(std::uint32_t frame) {
    frame_ = frame;
    fraction_ = 0;
    ended_ = false;
    WrapOrEnd();
    // The interpolation reads one frame back.
    if (!ended_) source_->Seek(std::max<std::int64_t>(0, frame_ - 1));
}

void Voice::SetRate(double framesPerSecond) {
    // A 44100 Hz source at 48000 Hz output gives step 45158400 over denominator_ 49152000:
    // stepWhole_ 0 and a fraction worth 0.91875 frame.
    auto step = std::int64_t(std::llround(std::max(0.0, framesPerSecond) * kSubsteps));
    stepWhole_ = step / denominator_;
    stepFraction_ = step % denominator_;
}

void Voice::WrapOrEnd() {
    if (frame_ < length_) return;
    if (loop_ && length_ > 0) {
        // The modulo keeps the overshoot: frame 205 of a 100-frame loop becomes 5, and the source
        // seeks to 4.
        frame_ %= length_;
        source_->Seek(std::max<std::int64_t>(0, frame_ - 1));
    } else {
        ended_ = true;
    }
}

void Voice::Render(float* out, int frames) {
    const int channels = source_->channels();
    starved_ = false;
    for (int i = 0; i < frames; ++i, out += channels) {
        const std::int16_t* at = ended_ ? nullptr : source_->Window(frame_ - 1, loop_);
        if (!at) {
            // The position stays put here, so after starvation the next call retries the same
            // frame.
            starved_ = !ended_;
            std::fill_n(out, std::size_t(frames - i) * channels, 0.0f);
            return;
        }
        // Four-point cubic Hermite; at a whole position it returns the sample itself.
        const float t = float(double(fraction_) / double(denominator_));
        constexpr float k = 1.0f / 32768.0f;
        for (int c = 0; c < channels; ++c) {
            const float xm1 = at[c] * k, x0 = at[channels + c] * k, x1 = at[2 * channels + c] * k, x2 = at[3 * channels + c] * k;
            float c1 = 0.5f * (x1 - xm1);
            float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
            float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
            out[c] = ((c3 * t + c2) * t + c1) * t + x0;
        }
        frame_ += stepWhole_;
        fraction_ += stepFraction_;
        if (fraction_ >= denominator_) {
            // One subtraction is enough, because both addends were below denominator_.
            fraction_ -= denominator_;
            ++frame_;
        }
        WrapOrEnd();
    }
}

void Voice::Skip(std::int64_t frames) {
    if (ended_ || frames <= 0) return;
    // Gathers the fractional carries that Render would make one by one.
    std::int64_t fraction = fraction_ + frames * stepFraction_;
    frame_ += frames * stepWhole_ + fraction / denominator_;
    fraction_ = fraction % denominator_;
    WrapOrEnd();
}

} // namespace Engine::Audio
