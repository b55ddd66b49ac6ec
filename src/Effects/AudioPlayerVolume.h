#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace SoundUtils {
class AudioPlayer;
}

namespace Korvane::Effects {

// Drives the level's music volume: the current volume follows the target, so a drop to silence
// (a pillar hit) climbs back on its own.
class AudioPlayerVolume : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    float smoothSpeed = 1;
    Engine::Ref<SoundUtils::AudioPlayer> _audioPlayerMonoBeh;

    Engine::Ref<SoundUtils::AudioPlayer> AudioPlayerMonoBeh() const { return _audioPlayerMonoBeh; }
    float CurrVolume() const { return _currVolume; }
    void SetCurrVolume(float volume) { _currVolume = volume; }
    float TargetVolume() const { return _targetVolume; }
    void SetTargetVolume(float volume) { _targetVolume = volume; }

    void Update() override;

private:
    float _currVolume = 1;
    float _targetVolume = 1;
};

} // namespace Korvane::Effects
