/*
 * Shares one immutable decoded track by pointer, so whoever holds data() keeps the samples alive
 * after the clip is gone.
 */
#include "Engine/Audio/AudioClip.h"

namespace Engine::Audio {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto audio = DecodeFile(path);
    return audio ? std::make_shared<AudioClip>(std::move(*audio)) : nullptr;
}

AudioClip::AudioClip(DecodedAudio audio) : data_(std::make_shared<const DecodedAudio>(std::move(audio))) {}

// A zero rate gives 0 instead of a division by zero.
float AudioClip::length() const { return data_->sampleRate > 0 ? float(double(data_->frames) / data_->sampleRate) : 0.0f; }

} // namespace Engine::Audio
