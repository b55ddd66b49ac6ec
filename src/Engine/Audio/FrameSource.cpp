/*
 * Gives a voice four consecutive frames, straight from the source's storage when all lie inside
 * the sound, otherwise assembled in `edge_`, which the next such call overwrites.
 */
#include "Engine/Audio/FrameSource.h"

#include <algorithm>

namespace Engine::Audio {

const std::int16_t* FrameSource::Window(std::int64_t first, bool loop) {
    Release(first);
    const std::int64_t length = frames();
    if (first >= 0 && first + 4 <= length) return Frames(first, 4);
    const int c = channels();
    for (int k = 0; k < 4; ++k) {
        std::int64_t frame = first + k;
        // The second modulo handles negative frames: with length 100, -1 becomes 99. From 98 a
        // looping window reads 98, 99, 0, 1.
        if (loop && wraps() && length > 0) frame = ((frame % length) + length) % length;
        std::int16_t* out = &edge_[std::size_t(k * c)];
        if (frame < 0 || frame >= length) {
            std::fill_n(out, c, std::int16_t(0));
            continue;
        }
        const std::int16_t* in = Frames(frame, 1);
        if (!in) return nullptr;
        std::copy_n(in, c, out);
    }
    return edge_.data();
}

// The base is initialised first, so it reads `data` before the move empties it.
MemoryFrames::MemoryFrames(std::shared_ptr<const DecodedAudio> data)
    : FrameSource({data->sampleRate, data->channels, data->frames}), data_(std::move(data)) {}

const std::int16_t* MemoryFrames::Frames(std::int64_t first, int) {
    return &data_->samples[std::size_t(first) * std::size_t(data_->channels)];
}

} // namespace Engine::Audio
