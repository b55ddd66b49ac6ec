#pragma once
#include "Engine/Audio/Sound.h"
#include "Engine/Audio/System.h"
#include "SoundUtils/PcmData.h"

namespace SoundUtils {

// A sound's whole decoded data, locked for as long as this lives, as the analysis reads it. An
// empty or released sound gives no samples.
class LockedSound {
public:
    LockedSound(const Engine::Audio::System& system, Engine::Audio::Sound sound);
    // Through the game's audio system (FmodManager); no samples while there is none.
    explicit LockedSound(Engine::Audio::Sound sound);

    const PcmData& pcm() const { return pcm_; }

private:
    Engine::Audio::SampleLock lock_;
    PcmData pcm_;
};

} // namespace SoundUtils
