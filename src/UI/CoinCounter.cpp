/*
 * Copies the stored coin count into a label, rewriting the text only when the number differs from
 * the last one written.
 */
#include "UI/CoinCounter.h"

#include "Engine/UI/Text.h"
#include "PlayerInfo/PlayerStorage.h"

#include <string>

namespace Korvane::UI {

void CoinCounter::Update() {
    const std::int32_t coins = PlayerInfo::PlayerStorage::CurrData().coins;
    Engine::Text* text = label.get();
    if (!text || coins == shown_) return;
    shown_ = coins;
    text->text = std::to_string(coins);
}

} // namespace Korvane::UI
