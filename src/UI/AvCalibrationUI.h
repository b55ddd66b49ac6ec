#pragma once
#include "Engine/Audio/Channel.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Korvane::UI {

class AvOffsetUI;

// The offset's calibration: a click track at 80 beats a minute, a tap (Space, pad A) on every
// click; the steady taps' median becomes the offset. Escape (pad B) or closing stops it unchanged.
class AvCalibrationUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Text> label;
    Engine::Ref<AvOffsetUI> offset;
    int clicks = 16;
    float bpm = 80.0f;
    float leadSeconds = 1.5f; // before the first click

    void Begin();
    void Cancel();
    bool Running() const { return running_; }
    const std::vector<double>& Taps() const { return taps_; }

    void Update() override;
    void OnDisable() override;

private:
    void Finish();
    void Stop();
    double PeriodMs() const { return 60000.0 / bpm; }
    void Say(const Engine::Phrase& text);

    Engine::Audio::Sound sound_;
    Engine::Audio::Channel channel_;
    std::vector<double> taps_;
    bool running_ = false;
};

} // namespace Korvane::UI
