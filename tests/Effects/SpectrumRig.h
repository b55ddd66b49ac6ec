#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "SoundUtils/SpectrumFlow.h"
#include "Support/WorldFixture.h"

namespace EffectsTestSupport {

// A world with a live spectrum that plays nothing: its loudness is whatever the test writes into
// `spectrum_sum` (with no player the flow leaves its fields alone).
class SpectrumRig : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        flow = &Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
    }
    // Runs `build` as a template builder would: its values first, then Awake.
    template <class F>
    static auto Build(F build) {
        Engine::World::Get().BeginConstruction();
        auto result = build();
        Engine::World::Get().EndConstruction();
        return result;
    }
    SoundUtils::SpectrumFlow* flow = nullptr;
};

} // namespace EffectsTestSupport
