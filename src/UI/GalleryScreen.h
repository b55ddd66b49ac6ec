#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "PlayerInfo/PriceItem.h"
#include "UI/StoreInfoView.h"

#include <string>

namespace Korvane::UI {

// What the car and the level screens do alike with their gallery: the store information of its
// current entry, buying it, selecting it, and the index remembered in the preferences.
template <class Gallery>
struct GalleryScreen {
    using Owns = bool (*)(const PlayerInfo::PriceItem&);

    static auto* Current(const Engine::Ref<Gallery>& gallery) {
        Gallery* g = gallery.get();
        return g ? g->Current() : nullptr;
    }

    static void Refresh(const Engine::Ref<Gallery>& gallery, const StoreInfoView& view, Owns owns) {
        if (auto* item = Current(gallery)) view.Show(item->PriceItemObj(), owns(item->PriceItemObj()));
    }

    // A refusal is silent: the Buy button simply stays.
    static void Buy(const Engine::Ref<Gallery>& gallery, const StoreInfoView& view, Owns tryBuy, Owns owns) {
        if (auto* item = Current(gallery)) tryBuy(item->PriceItemObj());
        Refresh(gallery, view, owns);
    }

    // `select` gets the entry; its index is kept under `prefsKey` whatever happens next.
    template <class Select>
    static void SelectCurrent(const Engine::Ref<Gallery>& gallery, const std::string& prefsKey, Select&& select) {
        auto* item = Current(gallery);
        if (!item) return;
        const int index = gallery->CurrentIndex();
        select(*item);
        Engine::PlayerPrefs::SetInt(prefsKey, index);
        Engine::PlayerPrefs::Save();
    }

    // Clamped by the gallery, so an index left over from a longer gallery shows its last entry.
    static void MoveToLastSelected(const Engine::Ref<Gallery>& gallery, const std::string& prefsKey) {
        if (Gallery* g = gallery.get()) g->MoveTo(Engine::PlayerPrefs::GetInt(prefsKey, 0));
    }
};

} // namespace Korvane::UI
