#pragma once
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace SoundUtils {

class SpectrumFlow;

// A component that reacts to the music: it is handed the level's live spectrum and reads its
// public arrays and sum itself each frame.
class ISpectrumObserver {
public:
    virtual ~ISpectrumObserver() = default;
    virtual Engine::Ref<SpectrumFlow> SpectrumFlowMonoBeh() const = 0;
    virtual void SetSpectrumFlowMonoBeh(Engine::Ref<SpectrumFlow> flow) = 0;

    // Hands `flow` to every observer on `root` and its descendants, active or not.
    static void ConnectAll(Engine::GameObject& root, SpectrumFlow& flow);
};

} // namespace SoundUtils
