#pragma once
#include "Engine/Audio/Decoder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio {

// Where a voice reads its sound's frames (interleaved s16), four at a time for its interpolation.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    int sampleRate() const { return info_.sampleRate; }
    int channels() const { return info_.channels; }
    std::int64_t frames() const { return info_.frames; }

    // Frames first .. first + 3, zeros outside the sound (wrapped round it instead when `loop` and
    // the source can wrap); null when a stream has not decoded them yet. Frames before `first` are
    // not read again until a Seek.
    const std::int16_t* Window(std::int64_t first, bool loop);
    // The next Window starts at `frame`, anywhere in the sound.
    virtual void Seek(std::int64_t frame) { (void)frame; }

protected:
    explicit FrameSource(const DecodedLength& info) : info_(info), edge_(std::size_t(4 * info.channels)) {}
    // Frames [first, first + count) of the sound, contiguous; null when not decoded yet.
    virtual const std::int16_t* Frames(std::int64_t first, int count) = 0;
    virtual void Release(std::int64_t before) { (void)before; }
    virtual bool wraps() const { return true; }

private:
    DecodedLength info_;
    std::vector<std::int16_t> edge_;
};

// A sound decoded into memory.
class MemoryFrames final : public FrameSource {
public:
    explicit MemoryFrames(std::shared_ptr<const DecodedAudio> data);

protected:
    const std::int16_t* Frames(std::int64_t first, int count) override;

private:
    std::shared_ptr<const DecodedAudio> data_;
};

} // namespace Engine::Audio
