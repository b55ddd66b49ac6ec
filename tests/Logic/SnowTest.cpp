/*
 * Checks that the Snow component switches its flakes on and off by the player's setting, looking
 * at it every sixth frame.
 */
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Logic/Snow.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Constants::PrefsConstants;

class SnowTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        flakes = &Engine::GameObject::Create("Flakes");
        Engine::GameObject::Create("Snow").AddComponent<Korvane::Logic::Snow>().ParticleSystem = flakes;
    }
    TestSupport::TempHome home;
    Engine::GameObject* flakes = nullptr;
};

TEST_F(SnowTest, AMissingSettingMeansSnowAndTheSwitchShowsWithinSixFrames) {
    // Switched off by hand, so that the component's first look has something visible to change.
    flakes->SetActive(false);
    Frames(5);
    EXPECT_FALSE(flakes->activeSelf()) << "nothing looked yet";
    Frames(1);
    EXPECT_TRUE(flakes->activeSelf()) << "no \"SnowOn\": on";

    Engine::PlayerPrefs::SetInt(PrefsConstants::prefs_snow_on, 0);
    // Six frames contain one look wherever the count stands. As they also end on a look, the next
    // change takes five quiet frames and then shows on the sixth.
    Frames(6);
    EXPECT_FALSE(flakes->activeSelf());
    Engine::PlayerPrefs::SetInt(PrefsConstants::prefs_snow_on, 1);
    Frames(5);
    EXPECT_FALSE(flakes->activeSelf());
    Frames(1);
    EXPECT_TRUE(flakes->activeSelf());
}

} // namespace
