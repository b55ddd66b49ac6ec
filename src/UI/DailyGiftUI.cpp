/*
 * Runs two timers on unscaled time: openFor_ counts up to a single attempt at granting the gift,
 * and shownFor_ then times the message. The message appears only if the attempt paid coins, which
 * are saved before it is shown.
 */
#include "UI/DailyGiftUI.h"

#include "Engine/Core/Time.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/Text.h"
#include "PlayerInfo/DailyGift.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UIUtils/CanvasGroupASetter.h"

#include <string>

namespace Korvane::UI {

void DailyGiftUI::Start() {
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->ToMinNow();
}

void DailyGiftUI::Grant() {
    using PlayerInfo::PlayerStorage;
    // Set before the attempt, so a result of zero coins is not tried again on the next frame.
    granted_ = true;
    const int coins = PlayerInfo::DailyGift::TryGrant(PlayerStorage::CurrData(), PlayerInfo::DailyGift::TodayTicks());
    if (coins == 0) return;
    PlayerStorage::SaveLocal();
    if (Engine::Text* t = label.get()) t->SetPhrase({"gift.daily", {std::to_string(coins)}, coins});
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->SetState(true);
    shownFor_ = 0.0f;
}

void DailyGiftUI::Update() {
    const float dt = static_cast<float>(Engine::Time::unscaledDeltaTime());
    if (!granted_ && (openFor_ += dt) >= visitSeconds) Grant();
    // A negative shownFor_ means no message is up; Grant starts the clock by setting it to zero.
    if (shownFor_ < 0.0f) return;
    shownFor_ += dt;
    if (shownFor_ < shownSeconds) return;
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->SetState(false);
    shownFor_ = -1.0f;
}

} // namespace Korvane::UI
