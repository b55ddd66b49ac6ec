#include "UI/MenuNoticeView.h"

#include "Engine/UI/Text.h"
#include "Logic/MenuNotice.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::UI {

void MenuNoticeView::Start() {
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
