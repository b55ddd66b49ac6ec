#pragma once
#include "Engine/Audio/Decoder.h"

#include <cstdint>
#include <memory>

namespace Engine::Audio {

// Reads one sound at a playback rate, resampled to the output rate. The position is exact
// fixed-point arithmetic, so a whole track rendered or skipped in any pieces lands on the same sample.
class Voice {
public:
    Voice(std::shared_ptr<const DecodedAudio> data, int outputRate);

    const DecodedAudio& data() const { return *_data; }
    std::uint32_t position() const { return static_cast<std::uint32_t>(_frame); }
    void SetPosition(std::uint32_t frame);
    // Source frames per second (frequency × pitch).
    void SetRate(double framesPerSecond);
    void SetLoop(bool loop) { _loop = loop; }
    bool loop() const { return _loop; }
    bool ended() const { return _ended; }

    // Writes `frames` frames of the sound's channels (pre-fader, -1..1) to `out`; after the end, zeros.
    void Render(float* out, int frames);
    void Skip(std::int64_t frames);

private:
    static constexpr std::int64_t kSubsteps = 1024; // rate resolution: 1/1024 frame per second

    float Sample(std::int64_t frame, int channel) const;
    void WrapOrEnd();

    std::shared_ptr<const DecodedAudio> _data;
    std::int64_t _length;
    std::int64_t _denominator;
    std::int64_t _stepWhole = 0;
    std::int64_t _stepFraction = 0;
    std::int64_t _frame = 0;
    std::int64_t _fraction = 0;
    bool _loop = false;
    bool _ended = false;
};

} // namespace Engine::Audio
