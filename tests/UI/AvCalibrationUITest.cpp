#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Stepper.h"
#include "Engine/UI/Text.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"
#include "Support/TempHome.h"
#include "UI/AvCalibrationUI.h"
#include "UI/SettingsStepElements.h"

#include <cmath>

namespace {

// A player tapping a steady 40 ms late on the click track (with the odd stray tap) sets the offset.
class AvCalibrationScreen : public AudioTestSupport::AudioWorld {
protected:
    TestSupport::TempHome home;
    Korvane::UI::AvCalibrationUI* calibration = nullptr;
    Korvane::UI::AvOffsetUI* offset = nullptr;
    Engine::Text* label = nullptr;

    void SetUp() override {
        AudioWorld::SetUp();
        Engine::Input::Reset();
        auto& go = Engine::GameObject::Create("Calibration");
        auto& stepper = go.AddComponent<Engine::Stepper>();
        offset = &go.AddComponent<Korvane::UI::AvOffsetUI>();
        offset->stepper = &stepper;
        label = &go.AddComponent<Engine::Text>();
        calibration = &go.AddComponent<Korvane::UI::AvCalibrationUI>();
        calibration->offset = offset;
        calibration->label = label;
        Frames(1);
    }
    void TearDown() override {
        SoundUtils::AudioPlayer::SetClockOffset(0);
        Engine::Input::Reset();
        AudioWorld::TearDown();
    }
    // Runs the track, tapping at the frames whose audio time first passes each click + `late` ms.
    void TapAlong(double lateMs, int taps) {
        calibration->Begin();
        const double first = calibration->leadSeconds * 1000.0, period = 60000.0 / calibration->bpm;
        int next = 0;
        for (int frame = 0; frame < 60 * 20 && calibration->Running(); ++frame) {
            const double audioMs = frame * 1000.0 / 60.0;
            const bool tap = next < taps && audioMs >= first + period * next + lateMs;
            Engine::Input::SetKey(Engine::KeyCode::Space, tap);
            if (tap) ++next;
            Frames(1);
        }
        Engine::Input::SetKey(Engine::KeyCode::Space, false);
    }
};

TEST_F(AvCalibrationScreen, SteadyLateTapsBecomeTheOffset) {
    TapAlong(40.0, 16);
    EXPECT_FALSE(calibration->Running());
    ASSERT_EQ(calibration->Taps().size(), 16u);
    // Frames of 16.7 ms: a tap lands up to a frame after its moment and is read a frame later.
    EXPECT_GE(offset->Value(), 40.0f);
    EXPECT_LE(offset->Value(), 40.0f + 2 * 1000.0f / 60.0f);
    EXPECT_NE(label->text.find("Offset set to +"), std::string::npos) << label->text;
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("AudioVisualOffsetMs"), static_cast<int>(offset->Value()));
}

TEST_F(AvCalibrationScreen, TooFewTapsLeaveTheOffsetAlone) {
    TapAlong(20.0, 5);
    EXPECT_FALSE(calibration->Running());
    EXPECT_EQ(offset->Value(), 0.0f);
    EXPECT_NE(label->text.find("try again"), std::string::npos) << label->text;
}

} // namespace
