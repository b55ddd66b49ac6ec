/*
 * Tests that a muted sound effect is unmuted at its start only when the stored sound-effects
 * setting is exactly 1. Each case stores its setting, builds an object with a muted source and the
 * component, then runs one frame.
 */
#include "Effects/AudioSourceRandomFXPlay.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/System.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

#include <optional>

using Korvane::Effects::AudioSourceRandomFXPlay;

namespace {

struct PrefCase {
    const char* name;
    std::optional<int> soundFxOn; // absent: the key is not stored
    bool mutedAfterStart;
};

class AudioSourceRandomFXPlayTest : public TestSupport::WorldFixture, public ::testing::WithParamInterface<PrefCase> {
protected:
    TestSupport::TempHome home;
};

TEST_P(AudioSourceRandomFXPlayTest, UnmutesOnlyWhenSoundEffectsAreOn) {
    const PrefCase& c = GetParam();
    // The setting must be stored before the object starts, since the result is checked after a
    // single frame. An absent value writes nothing, which tests the missing key.
    if (c.soundFxOn) Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_soundFXOn, *c.soundFxOn);
    Engine::World::Get().BeginConstruction();
    auto& go = Engine::GameObject::Create("CrystalBurst");
    auto& source = go.AddComponent<Engine::Audio::AudioSource>();
    source.SetMute(true); // the effect's state as its template leaves it
    go.AddComponent<AudioSourceRandomFXPlay>();
    Engine::World::Get().EndConstruction();
    Frames(1);
    EXPECT_EQ(source.mute(), c.mutedAfterStart);
}

// The value 2 shows that the test is for equality with 1, not for any non-zero number.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceRandomFXPlayTest,
                         ::testing::Values(PrefCase{"Absent", std::nullopt, true}, PrefCase{"Off", 0, true},
                                           PrefCase{"On", 1, false}, PrefCase{"OtherValue", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
