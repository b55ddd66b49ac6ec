/*
 * Writes the stored coin count into its label on every update, without comparing it with the text
 * already there.
 */
#include "UI/InfoUI.h"

#include "Engine/UI/Text.h"
#include "PlayerInfo/PlayerStorage.h"

#include <string>

namespace Korvane::UI {

void InfoUI::Update() {
    if (Engine::Text* label = coinsLabel.get()) label->text = std::to_string(PlayerInfo::PlayerStorage::CurrData().coins);
}

} // namespace Korvane::UI
