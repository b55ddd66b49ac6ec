/*
 * Switches one set of labels and buttons between an owned and a for-sale look; a reference left
 * unset is skipped.
 */
#include "UI/StoreInfoView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "PlayerInfo/PriceItem.h"

#include <string>

namespace Korvane::UI {

void StoreInfoView::Show(const PlayerInfo::PriceItem& item, bool owned) const {
    if (Engine::Text* name = nameLabel.get()) {
        name->text = item.itemAlias;
        name->color = owned ? glm::vec4(1.0f) : glm::vec4(0.62f, 0.65f, 0.75f, 1.0f); // locked: dimmed
    }
    // An owned item keeps the previous cost text, since the price tag is switched off just below.
    if (Engine::Text* cost = costLabel.get(); cost && !owned) cost->text = std::to_string(item.cost);
    if (Engine::GameObject* tag = priceTag.get()) tag->SetActive(!owned);
    if (Engine::GameObject* buy = buyButton.get()) buy->SetActive(!owned);
    if (Engine::GameObject* select = selectButton.get()) select->SetActive(owned);
}

} // namespace Korvane::UI
