#pragma once
#include "Engine/Audio/FrameSource.h"

#include <cstdint>
#include <memory>

namespace Engine::Audio {

// Reads one sound at a playback rate, resampled to the output rate. The position is exact
// fixed-point arithmetic, so a whole track rendered or skipped in any pieces lands on the same sample.
class Voice {
public:
    Voice(std::shared_ptr<FrameSource> source, int outputRate);

    const FrameSource& source() const { return *source_; }
    std::uint32_t position() const { return static_cast<std::uint32_t>(frame_); }
    void SetPosition(std::uint32_t frame);
    // Source frames per second (frequency × pitch).
    void SetRate(double framesPerSecond);
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    bool ended() const { return ended_; }
    // The last Render stopped early because a stream had not decoded its frames yet.
    bool starved() const { return starved_; }

    // Writes `frames` frames of the sound's channels (pre-fader, -1..1) to `out`; after the end, or
    // where a stream has not decoded its frames yet, zeros.
    void Render(float* out, int frames);
    void Skip(std::int64_t frames);

private:
    static constexpr std::int64_t kSubsteps = 1024; // rate resolution: 1/1024 frame per second

    void WrapOrEnd();

    std::shared_ptr<FrameSource> source_;
    std::int64_t length_;
    std::int64_t denominator_;
    std::int64_t stepWhole_ = 0;
    std::int64_t stepFraction_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t fraction_ = 0;
    bool loop_ = false;
    bool ended_ = false;
    bool starved_ = false;
};

} // namespace Engine::Audio
