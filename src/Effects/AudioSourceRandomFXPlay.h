#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine::Audio {
class AudioSource;
}

namespace Korvane::Effects {

// Un-mutes the sound effect on its object when the player has sound effects on; otherwise the
// source keeps its muted start state.
class AudioSourceRandomFXPlay : public Engine::Component {
public:
    void Start() override;

private:
    Engine::Ref<Engine::Audio::AudioSource> source;
};

} // namespace Korvane::Effects
