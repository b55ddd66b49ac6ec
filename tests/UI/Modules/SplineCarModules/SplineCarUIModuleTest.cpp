/*
 * Follows the level's interface module from its factory through the phases Intro, Playing or
 * Cinematic, and Outro. The tests step frames until a phase is reached and then compare the
 * camera, the rig or the noise gains with values worked out separately. Preferences are stored
 * before Build so that the module starts with them. The judge's outro flag ends the playing
 * phases, while the intro ends by game time.
 */
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include "Constants/CommonConstants.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/CameraNoise.h"
#include "Engine/Render/VirtualCamera.h"
#include "LevelInterfaceRig.h"
#include "SoundUtils/SpectrumFlow.h"
#include "Support/HeadlessGui.h"
#include "UI/Modules/SplineCarModules/Cinematic.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/Intro.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/Outro.h"
#include "UI/Modules/SplineCarModules/Playing.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;

class ModulePhases : public LevelInterfaceTestSupport::LevelInterfaceRig {};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ModulePhases, FactoryMakesAModuleOnlyForASplineCar) {
    // The judge is not a spline car and null is no object at all; in both cases the factory
    // answers with null.
    EXPECT_EQ(fabric->CreateModule(judge), nullptr);
    EXPECT_EQ(fabric->CreateModule(nullptr), nullptr);
    auto& made = Build(CommonConstants::levelArgs_mode_standard);
    EXPECT_EQ(made.SplineCarObj(), car);
    EXPECT_EQ(made.ControlUIObj()->Car(), car); // the steering drives the same car
}

TEST_F(ModulePhases, IntroFliesInThenPlayingUntilTheJudgeCallsTheOutro) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    ASSERT_NE(PhaseIs<Intro>(), nullptr);
    const glm::vec3 start = module->VirtualCamera()->transform().localPosition();
    EXPECT_GT(start.y, 3900.0f); // still far above and behind
    EXPECT_LT(start.z, -3900.0f);
    // The intro lasts two seconds of game time, so 200 frames are ample. The limit makes a stuck
    // phase fail the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return PhaseIs<Playing>() != nullptr; }, 200));
    EXPECT_GT(GameTime(), 2.0);
    EXPECT_TRUE(module->CanRotate());
    // Half a second without the flag shows that Playing does not end by itself.
    Frames(30);
    EXPECT_NE(PhaseIs<Playing>(), nullptr);
    judge->outro = true;
    Frames(1);
    EXPECT_NE(PhaseIs<Outro>(), nullptr);
    // The rig stays where the outro found it while the car rides on.
    const glm::vec3 rig = module->transform().position();
    // The music drives the car along the track, so a rig that still followed it would move during
    // these 60 frames. The comparison is exact because the outro must not write a new position at
    // all.
    player->UnPause();
    Frames(60);
    EXPECT_EQ(module->transform().position(), rig);
}

TEST_F(ModulePhases, CameraSettlesAtTheChasePoseScaledByTheCameraDistance) {
    Engine::PlayerPrefs::SetFloat(SplineCarUIModule::prefs_cameraDistance, 2.0f);
    Build(CommonConstants::levelArgs_mode_standard);
    // Both conditions hold just for the frame in which the two seconds are over but the phase has
    // not changed yet, the point where the flight has arrived.
    ASSERT_TRUE(RunUntil([&] { return PhaseIs<Intro>() && GameTime() > 2.0; }, 200));
    Frames(1); // the intro's last frame, then Playing
    const Engine::Transform& cam = module->VirtualCamera()->transform();
    // The pose for distance 1 is (0, 2.17, -4.8), so a distance of 2 doubles it to (0, 4.34,
    // -9.6). SetCameraDistance below moves the camera at once, without a frame.
    ExpectNear(cam.localPosition(), {0.0f, 4.34f, -9.6f}, 1e-4f);
    module->SetCameraDistance(1.0f);
    ExpectNear(cam.localPosition(), {0.0f, 2.17f, -4.8f}, 1e-4f);
}

TEST_F(ModulePhases, PlayingFacesAlongTheTrackAtTheCarWithNoLookAhead) {
    Build(CommonConstants::levelArgs_mode_standard);
    // Without an offset the rig aims at the track point of the current music time, so the rotation
    // wanted below can be computed from that same time.
    module->_timeOffset_sec = 0;
    player->UnPause();
    ASSERT_TRUE(RunUntil([&] { return PhaseIs<Playing>() != nullptr; }, 200));
    Frames(2); // the first frame only looks the camera up
    // The track is addressed by the played share, 0 at the start and 1 at the end of the music.
    const double t = player->Time_sec_smooth() / player->Length_sec();
    const glm::quat want = Engine::Rotation::LookRotation(glm::vec3(track->GetBitangent(t, 1e-5)), glm::vec3(track->GetNormal(t, 1e-5)));
    // Two unit quaternions are the same rotation when their dot product is 1 or -1, hence the
    // absolute value.
    EXPECT_NEAR(std::fabs(glm::dot(module->transform().rotation(), want)), 1.0f, 1e-5f);
    ExpectNear(module->transform().position(), car->modelContainer->position(), 1e-3f);
}

TEST_F(ModulePhases, CinematicHidesDisplayAndSteeringAndADragTurnsTheRig) {
    TestSupport::HeadlessGui gui({1920, 1080});
    Build(CommonConstants::levelArgs_mode_cinematic);
    ASSERT_TRUE(RunUntil([&] { return PhaseIs<Cinematic>() != nullptr; }, 200));
    EXPECT_FALSE(module->MainUIObj()->gameObject().activeSelf());
    EXPECT_FALSE(module->ControlUIObj()->gameObject().activeSelf());
    ASSERT_TRUE(module->orbitalCameraUI->gameObject().activeSelf());
    // The orbit area refers to the phase through a weak pointer and does not keep it alive. It
    // must point to the very phase that is now running.
    EXPECT_EQ(module->orbitalCameraUI->CinematicState.lock().get(), PhaseIs<Cinematic>());

    Frames(1); // the orbit area is drawn, so pointers reach it
    float x = 900;
    auto dragFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // x is captured by reference, so the second drag goes on where the first one ended:
            // 900 to 930, then to 1130, without a jump of the pointer.
            x += 10; // ten pixels to the right each frame
            TestSupport::HeadlessGui::Mouse({x, 500}, true);
            Frames(1);
        }
    };
    TestSupport::HeadlessGui::Mouse({x, 500}, true);
    Frames(1);
    dragFrames(3);
    // Dragging right lowers the yaw. From 0 it would become negative and is kept within 0 to 360,
    // so -4 degrees, for example, reads as 356.
    const float early = PhaseIs<Cinematic>()->EulerAngles.y;
    EXPECT_GT(early, 350.0f); // just below 0, wrapped, and only a little: the drag is smoothed
    EXPECT_LT(early, 360.0f);
    dragFrames(20);
    const float later = PhaseIs<Cinematic>()->EulerAngles.y;
    EXPECT_LT(later, early);
    EXPECT_GE(later, 0.0f);
    TestSupport::HeadlessGui::Mouse({x, 500}, false);
    Frames(2); // released: the angles hold, and the rig takes them
    // Read one frame before the comparison, because the rig takes over the angles a frame after
    // they have changed.
    const glm::quat want = Engine::Rotation::Euler(PhaseIs<Cinematic>()->EulerAngles);
    Frames(1);
    EXPECT_NEAR(std::fabs(glm::dot(module->transform().rotation(), want)), 1.0f, 1e-5f);
    judge->outro = true;
    Frames(1);
    EXPECT_NE(PhaseIs<Outro>(), nullptr);
}

// Amplitude is energy times NoiseAmpl times the setting's factor: for ShakeLow 0.5 * 2 * 0.25 =
// 0.25. Frequency leaves the setting out: 0.5 * 2 = 1 in the first three cases. At energy 5 the
// frequency would be 10 and is cut to 3; in silence it stops at 0.01 instead of 0.
struct ShakeCase {
    const char* setting;
    float energy;
    float wantAmpl, wantFreq;
};

class ShakeSetting : public LevelInterfaceTestSupport::LevelInterfaceRig, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeSetting, FollowsTheSpectrumScaledByTheSettingAndBounded) {
    const ShakeCase& c = GetParam();
    auto& spectrum = Engine::GameObject::Create("Spectrum").AddComponent<SoundUtils::SpectrumFlow>();
    car->SetSpectrumFlowComponent(&spectrum);
    Engine::PlayerPrefs::SetString("ShakeCurrent", c.setting);
    Build(CommonConstants::levelArgs_mode_standard);
    ASSERT_TRUE(RunUntil([&] { return PhaseIs<Playing>() != nullptr; }, 200));
    for (int i = 0; i < 60; ++i) {
        spectrum.spectrum_sum = c.energy; // held, as a steady passage would
        // The gains are read after a second of unchanged energy, so the test checks the values
        // they settle at.
        Frames(1);
    }
    const auto* noise = module->VirtualCamera()->GetComponent<Engine::CameraNoise>();
    EXPECT_NEAR(noise->amplitudeGain, c.wantAmpl, 1e-3f);
    EXPECT_NEAR(noise->frequencyGain, c.wantFreq, 1e-3f);
}

// The template's gains: NoiseAmpl 2, NoisesFreq 2, bounds 3 and 3; ShakeHigh 1, ShakeLow 0.25.
INSTANTIATE_TEST_SUITE_P(Settings, ShakeSetting,
                         ::testing::Values(ShakeCase{"ShakeHigh", 0.5f, 1.0f, 1.0f}, ShakeCase{"ShakeLow", 0.5f, 0.25f, 1.0f},
                                           ShakeCase{"ShakeOff", 0.5f, 0.0f, 1.0f}, // unknown: no shake
                                           ShakeCase{"ShakeVeryHigh", 5.0f, 3.0f, 3.0f}, // bounded
                                           ShakeCase{"ShakeHigh", 0.0f, 0.0f, 0.01f}),   // silence: still a frequency
                         [](const auto& info) {
                             // Test names within a suite must be unique and ShakeHigh is used
                             // twice. The suffix tells them apart: ShakeHigh and
                             // ShakeHighInSilence.
                             return std::string(info.param.setting) + (info.param.energy == 0 ? "InSilence" : "") +
                                    (info.param.energy > 1 ? "Loud" : "");
                         });

} // namespace
