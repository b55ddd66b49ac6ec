/*
 * Plays a generated click track, collects the player's taps against the audio clock and turns them
 * into an offset setting. Begin builds and starts the track, Update records taps and notices the
 * end, and Finish computes the result and hands it to the offset element. Every way out goes
 * through Stop, which ends playback and releases the sound.
 */
#include "UI/AvCalibrationUI.h"

#include "Engine/Audio/System.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"
#include "SoundUtils/AvCalibration.h"
#include "SoundUtils/FmodManager.h"
#include "UI/SettingsStepElements.h"

#include <cmath>
#include <numbers>

namespace Korvane::UI {
namespace {

using Engine::Audio::TimeUnit;
using SoundUtils::AvCalibration;

constexpr int kRate = 44100;

// Short bright clicks: a 2 kHz burst of 15 ms that dies away, easy to hear and to tap to.
Engine::Audio::DecodedAudio ClickTrack(int clicks, double firstSec, double periodSec) {
    Engine::Audio::DecodedAudio audio;
    audio.sampleRate = kRate;
    audio.channels = 2;
    // One second is kept after the last period. With the default 1.5 s lead, 16 clicks and 0.75 s
    // period this is 14.5 s, or 639450 frames, each holding a left and a right sample.
    audio.frames = static_cast<std::uint32_t>((firstSec + periodSec * clicks + 1.0) * kRate);
    audio.samples.assign(std::size_t(audio.frames) * 2, 0);
    const int burst = kRate * 15 / 1000;
    for (int c = 0; c < clicks; ++c) {
        const auto start = static_cast<std::size_t>((firstSec + periodSec * c) * kRate);
        for (int i = 0; i < burst && start + std::size_t(i) < audio.frames; ++i) {
            const double t = double(i) / kRate;
            // The decay leaves about 1% of the level after 15 ms, so the burst ends without an
            // audible cut. The factor 0.8 keeps the value inside the 16-bit range.
            const double v = std::sin(2.0 * std::numbers::pi * 2000.0 * t) * std::exp(-t * 300.0) * 0.8;
            const auto s = static_cast<std::int16_t>(v * 32767.0);
            audio.samples[(start + std::size_t(i)) * 2] = s;
            audio.samples[(start + std::size_t(i)) * 2 + 1] = s;
        }
    }
    return audio;
}

} // namespace

void AvCalibrationUI::Say(const Engine::Phrase& text) {
    if (Engine::Text* l = label.get()) l->SetPhrase(text);
}

void AvCalibrationUI::Begin() {
    // A second Begin would otherwise overwrite the handles of a track still playing, and nothing
    // could stop or release it.
    Stop();
    Engine::Audio::System* system = SoundUtils::FmodManager::fmodSystem;
    if (!system || system->deviceMissing()) {
        Say({"calibration.no_device"});
        return;
    }
    sound_ = system->CreateSound(ClickTrack(clicks, leadSeconds, PeriodMs() / 1000.0));
    channel_ = system->PlaySound(sound_);
    taps_.clear();
    running_ = true;
    Say({"calibration.tap"});
}

void AvCalibrationUI::Cancel() {
    // The message depends on running_, so it has to come before Stop clears the flag.
    if (running_) Say({"calibration.stopped"});
    Stop();
}

void AvCalibrationUI::OnDisable() { Stop(); }

void AvCalibrationUI::Stop() {
    running_ = false;
    if (Engine::Audio::System* system = SoundUtils::FmodManager::fmodSystem) {
        // Playback ends before the sound it uses is released. Clearing both handles afterwards
        // keeps a later Stop from naming the old ones. The taps are left alone for Taps() and are
        // cleared by the next Begin.
        system->Stop(channel_);
        system->Release(sound_);
    }
    channel_ = {};
    sound_ = {};
}

void AvCalibrationUI::Update() {
    if (!running_) return;
    Engine::Audio::System* system = SoundUtils::FmodManager::fmodSystem;
    if (!system) return Stop();
    // The audio clock itself: the offset being measured must not shift it.
    const double now = system->GetPosition(channel_, TimeUnit::Ms);
    const double firstMs = leadSeconds * 1000.0;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) || Engine::Input::GetKeyDown(Engine::KeyCode::GamepadSouth)) {
        // The tap is judged against the same lead and period that placed the clicks in the track.
        taps_.push_back(AvCalibration::TapError(now, firstMs, PeriodMs()));
        Say({"calibration.progress", {std::to_string(taps_.size()), std::to_string(clicks)}});
    }
    // By default the last click is at 1500 + 750 * 15 = 12750 ms. Waiting 0.6 of a period more,
    // until 13200 ms, leaves room for a late tap on it, well before the track runs out at 14500
    // ms.
    const double lastMs = firstMs + PeriodMs() * (clicks - 1);
    if (!system->IsPlaying(channel_) || now > lastMs + PeriodMs() * 0.6) Finish();
}

void AvCalibrationUI::Finish() {
    const auto result = AvCalibration::Offset(taps_);
    Stop();
    if (!result) {
        Say({"calibration.too_few", {std::to_string(AvCalibration::kMinTaps)}});
        return;
    }
    if (AvOffsetUI* o = offset.get()) {
        // The message reads the value back from the element, so it names the offset held there
        // rather than the raw result.
        o->SetValue(static_cast<float>(*result));
        Say({"calibration.done", {AvOffsetUI::Label(static_cast<int>(o->Value()))}});
    }
}

} // namespace Korvane::UI
