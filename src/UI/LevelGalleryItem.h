#pragma once
#include "Engine/Core/Templates.h"
#include "PlayerInfo/PriceItem.h"
#include "UI/SimpleGallery.h"

namespace Korvane::UI {

class LevelsGallery;

// A level theme of the gallery: its price entry and the level-state template a choice records.
// Its preview stands in the gallery's row all the time, so showing and hiding do nothing.
class LevelGalleryItem : public SimpleGalleryItemBase {
public:
    LevelGalleryItem(Engine::TemplateRef levelState, PlayerInfo::PriceItem priceItem)
        : levelState_(std::move(levelState)), priceItem(std::move(priceItem)) {}

    LevelsGallery* Gallery() const { return gallery_; }
    void SetGallery(LevelsGallery* gallery) { gallery_ = gallery; }
    const Engine::TemplateRef& LevelStatePrefab() const { return levelState_; }
    const PlayerInfo::PriceItem& PriceItemObj() const { return priceItem; }

    void Show() override {}
    void Hide() override {}

private:
    LevelsGallery* gallery_ = nullptr;
    Engine::TemplateRef levelState_;
    PlayerInfo::PriceItem priceItem;
};

} // namespace Korvane::UI
