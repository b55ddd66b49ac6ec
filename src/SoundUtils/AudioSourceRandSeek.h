#pragma once
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace SoundUtils {

// Plays its source's clip from a random point and fades the volume in (menu ambience).
class AudioSourceRandSeek : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Audio::AudioSource> source;
    bool randSeekOnStart = false;
    float smoothVolume = 1;
    float startVolume = 0;
    float targVolume = 0;

    void Start() override;
    void Update() override;

private:
    float currVolume = 0;
};

} // namespace SoundUtils
