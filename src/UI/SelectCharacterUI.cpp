/*
 * Binds the shared gallery screen logic to cars: it supplies the car gallery, the preference key
 * and the store's check and buy functions. Gallery moves refresh the store information, and
 * selecting hands the car's prefab to the menu module.
 */
#include "UI/SelectCharacterUI.h"

#include "Constants/PrefsConstants.h"
#include "PlayerInfo/PlayerStore.h"
#include "UI/CharactersGallery.h"
#include "UI/GalleryScreen.h"
#include "UI/StartMenuUIModule.h"

namespace Korvane::UI {
namespace {
using Screen = GalleryScreen<CharactersGallery>;
// Restoring and selecting must use the same key, or the last choice would not be found again.
constexpr const char* kPrefsKey = Constants::PrefsConstants::prefs_lastSelectedCharacter;
} // namespace

CharactersGallery* SelectCharacterUI::CharacterGallery() const { return characterGallery.get(); }

void SelectCharacterUI::Start() {
    if (CharactersGallery* gallery = characterGallery.get()) {
        // Subscribed before the move below, so that a move event raised by it already updates the
        // store information.
        gallery->OnGalleryMovedEvent.Subscribe([this] { UpdateCharacterStoreInfo(); });
        MoveToLastSelectedCharacter();
    }
}

void SelectCharacterUI::MoveToLastSelectedCharacter() { Screen::MoveToLastSelected(characterGallery, kPrefsKey); }

void SelectCharacterUI::UpdateCharacterStoreInfo() {
    Screen::Refresh(characterGallery, storeInfo, PlayerInfo::PlayerStore::CheckCharacter);
}

void SelectCharacterUI::BuyCurrentCharacter() {
    Screen::Buy(characterGallery, storeInfo, PlayerInfo::PlayerStore::TryBuyCharacter, PlayerInfo::PlayerStore::CheckCharacter);
}

void SelectCharacterUI::SelectCurrentCharacter() {
    Screen::SelectCurrent(characterGallery, kPrefsKey, [this](const CharacterGalleryItem& item) {
        // The module may be gone, in which case no car is handed on.
        if (StartMenuUIModule* module = uiModule.get()) module->SelectCharacter(item.CharacterPrefab());
    });
}

} // namespace Korvane::UI
