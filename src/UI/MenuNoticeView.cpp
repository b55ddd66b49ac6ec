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
        silenceTold = true;
        Logic::MenuNotice::Post("No audio device: playing silently");
    }
    static bool fallbackTold = false;
    if (!fallbackTold && !Logic::MenuNotice::Peek() && !Engine::Audio::AudioDevice::fallbackNotice().empty()) {
        fallbackTold = true;
        Logic::MenuNotice::Post(Engine::Audio::AudioDevice::fallbackNotice());
    }
    auto notice = Logic::MenuNotice::Take();
    if (!notice || !label || !fader) return;
    label->text = *notice;
    fader->SetState(true);
    StartCoroutine(FadeOutLater());
}

Engine::Routine MenuNoticeView::FadeOutLater() {
    co_await Engine::WaitForSecondsRealtime{showSeconds};
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->SetState(false);
}

} // namespace Korvane::UI
