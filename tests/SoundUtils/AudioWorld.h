#pragma once
#include "Engine/Audio/System.h"
#include "Engine/Core/GameObject.h"
#include "SoundUtils/FmodManager.h"
#include "Support/WorldFixture.h"

namespace AudioTestSupport {

// A fresh world with the game's audio manager on a virtual clock that follows the frames.
class AudioWorld : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Audio::System::SetDefaultOutput(Engine::Audio::Output::Virtual);
        Engine::GameObject::Create("FmodManager").AddComponent<SoundUtils::FmodManager>();
    }
    static Engine::Audio::System& Audio() { return *SoundUtils::FmodManager::fmodSystem; }
};

} // namespace AudioTestSupport
