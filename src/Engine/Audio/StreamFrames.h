#pragma once
#include "Engine/Audio/FrameSource.h"

#include <memory>
#include <string>
#include <thread>

namespace Engine::Audio {

// A sound played from its file: a worker of its own decodes a few seconds ahead of the reader into
// a ring. Frames the file no longer gives (damage, a file gone) read as silence up to the sound's
// length, so playback always reaches its end. Blocking: a frame not decoded yet is waited for (the
// virtual clock, whose positions must not depend on the worker's speed); otherwise it reads as
// missing (the device's callback, which plays silence and never waits), and the log says so once.
class StreamFrames final : public FrameSource {
public:
    static constexpr std::int64_t kRingFrames = 1 << 18; // about 6 s at 44.1 kHz

    StreamFrames(std::string path, const DecodedLength& info, bool blocking);
    // Waits for the worker to finish its current piece: at once for a stream that has reached its
    // end (all a mixer ever drops while it plays), one read of the file otherwise.
    ~StreamFrames() override;

    void Seek(std::int64_t frame) override;
    // Frames decoded and not read yet; never more than kRingFrames.
    std::int64_t buffered() const;

protected:
    const std::int16_t* Frames(std::int64_t first, int count) override;
    void Release(std::int64_t before) override;
    bool wraps() const override { return false; }

private:
    struct Ring;
    std::unique_ptr<Ring> ring_;
    bool blocking_;
    std::thread worker_;
};

} // namespace Engine::Audio
