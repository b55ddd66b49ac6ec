/*
 * Declares the gallery entry that pairs a car template with its price data and keeps track of the
 * model on show.
 */
#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "PlayerInfo/PriceItem.h"
#include "UI/SimpleGallery.h"

namespace Korvane::Characters {
class SplineRacer;
}

namespace Korvane::UI {

// Only declared here, because the gallery's own header includes this one.
class CharactersGallery;

// A car of the gallery: shown, its model dissolves in on the podium; hidden, it dissolves away.
class CharacterGalleryItem : public SimpleGalleryItemBase {
public:
    // Both delays are in seconds. The second has to outlast the dissolve, or the model vanishes
    // partway through it.
    CharacterGalleryItem(Engine::TemplateRef car, PlayerInfo::PriceItem priceItem, float showDelay = 0.15f,
                         float destroyDelay = 1.6f);

    CharactersGallery* Gallery() const { return gallery_; }
    // The pointer is not owned. It must be set before Show for the car to be placed on the podium.
    void SetGallery(CharactersGallery* gallery) { gallery_ = gallery; }
    const Engine::TemplateRef& CharacterPrefab() const { return character_; }
    const PlayerInfo::PriceItem& PriceItemObj() const { return priceItem; }
    // Null before the first Show and again from the moment Hide is called.
    Characters::SplineRacer* Character_current() const;

    void Show() override;
    void Hide() override;

private:
    CharactersGallery* gallery_ = nullptr;
    Engine::TemplateRef character_;
    PlayerInfo::PriceItem priceItem;
    float showDelay;
    float destroyDelay;
    Engine::Ref<Characters::SplineRacer> _character_current;
};

} // namespace Korvane::UI
