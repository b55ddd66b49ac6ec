/*
 * Takes the pending notice when the component starts, puts it on the label and fades it out after
 * a delay. Before that it may post a notice of its own about the audio device, but only while none
 * is pending, so an earlier message is not displaced.
 */
#include "UI/MenuNoticeView.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/UI/Text.h"
#include "Logic/MenuNotice.h"
#include "SoundUtils/FmodManager.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::UI {

void MenuNoticeView::Start() {
    // Told once a run: without it a silent race looks like a broken game.
    static bool silenceTold = false;
    if (!silenceTold && !Logic::MenuNotice::Peek() && SoundUtils::FmodManager::fmodSystem &&
        SoundUtils::FmodManager::fmodSystem->deviceMissing()) {
        // Set only when the notice is really posted: if another message was in the way, a later
        // Start tries again.
        silenceTold = true;
        Logic::MenuNotice::Post({"notice.no_audio"});
    }
    static bool fallbackTold = false;
    // A silence notice posted just above is pending now, so this one waits for a later Start.
    if (!fallbackTold && !Logic::MenuNotice::Peek() && !Engine::Audio::AudioDevice::missingPreferred().empty()) {
        fallbackTold = true;
        Logic::MenuNotice::Post({"notice.audio_fallback", {Engine::Audio::AudioDevice::missingPreferred()}});
    }
    auto notice = Logic::MenuNotice::Take();
    if (!notice || !label || !fader) return;
    label->SetPhrase(*notice);
    fader->SetState(true);
    StartCoroutine(FadeOutLater());
}

Engine::Routine MenuNoticeView::FadeOutLater() {
    co_await Engine::WaitForSecondsRealtime{showSeconds};
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->SetState(false);
}

} // namespace Korvane::UI
