#pragma once
#include "Engine/Audio/Decoder.h"

#include <memory>
#include <string>

namespace Engine::Audio {

// A decoded sound asset that audio sources play.
class AudioClip {
public:
    // Null when the file cannot be decoded (the decoder logs why).
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    explicit AudioClip(DecodedAudio audio);

    float length() const; // seconds
    int frequency() const { return data_->sampleRate; }
    int channels() const { return data_->channels; }
    std::uint32_t samples() const { return data_->frames; }
    const std::shared_ptr<const DecodedAudio>& data() const { return data_; }

private:
    std::shared_ptr<const DecodedAudio> data_;
};

} // namespace Engine::Audio
