/*
 * Checks muting by rendering blocks from the virtual audio system and measuring how loud they are.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/System.h"
#include "Engine/Core/GameObject.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using AudioSourceTest = TestSupport::WorldFixture;

// Renders the next 512 stereo frames and returns the largest absolute sample, so 0 means complete
// silence.
float Peak(Engine::Audio::System& system) {
    std::vector<float> stereo(2 * 512);
    system.Render(stereo);
    float peak = 0;
    for (float v : stereo) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnInSilenceAndTheFlagOutlivesRestarts) {
    Engine::Audio::System& system = Engine::Audio::AudioSource::SourceSystem();
    ASSERT_EQ(system.output(), Engine::Audio::Output::Virtual);
    auto& source = Engine::GameObject::Create("Fx").AddComponent<Engine::Audio::AudioSource>();
    // One second of a constant 16000, about 0.49 of full scale, so an unmuted block lies well
    // above 0.1.
    source.clip = std::make_shared<Engine::Audio::AudioClip>(
        Engine::Audio::DecodedAudio{48000, 1, 48000, std::vector<std::int16_t>(48000, 16000)});
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Peak(system), 0.0f);

    source.SetMute(false);
    EXPECT_GT(Peak(system), 0.1f);

    source.SetMute(true);
    // Play starts the source again without another SetMute, so the silence must come from the flag
    // set before.
    source.Play();
    EXPECT_EQ(Peak(system), 0.0f);
    source.Stop();
}

} // namespace
