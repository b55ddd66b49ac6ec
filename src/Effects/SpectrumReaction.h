#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "SoundUtils/ISpectrumObserver.h"

namespace Korvane::Effects {

// Base of the components that turn the live spectrum's loudness into a colour, scale or spin: it
// keeps the spectrum its owner hands over. With none, a reaction leaves its object alone.
class SpectrumReaction : public Engine::Component, public SoundUtils::ISpectrumObserver {
public:
    Engine::Ref<SoundUtils::SpectrumFlow> SpectrumFlowMonoBeh() const override { return _spectrumFlow; }
    void SetSpectrumFlowMonoBeh(Engine::Ref<SoundUtils::SpectrumFlow> flow) override { _spectrumFlow = flow; }

protected:
    Engine::Ref<SoundUtils::SpectrumFlow> _spectrumFlow;
};

} // namespace Korvane::Effects
