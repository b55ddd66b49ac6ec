/*
 * Binds the shared gallery screen logic to levels, with the level gallery, its preference key and
 * the store's level functions. Gallery moves refresh the store information, and selecting hands
 * the level's prefab to the menu module.
 */
#include "UI/SelectLevelUI.h"

#include "Constants/PrefsConstants.h"
#include "PlayerInfo/PlayerStore.h"
#include "UI/GalleryScreen.h"
#include "UI/LevelsGallery.h"
#include "UI/StartMenuUIModule.h"

namespace Korvane::UI {
namespace {
using Screen = GalleryScreen<LevelsGallery>;
// Shared by restoring and selecting, so the level chosen last is the one looked up.
constexpr const char* kPrefsKey = Constants::PrefsConstants::prefs_lastSelectedLevel;
} // namespace

LevelsGallery* SelectLevelUI::Gallery() const { return gallery.get(); }

void SelectLevelUI::Start() {
    if (LevelsGallery* g = gallery.get()) {
        // Comes before the restoring move, so that an event raised by it is heard.
        g->OnGalleryMovedEvent.Subscribe([this] { UpdateLevelStoreInfo(); });
        MoveToLastSelectedLevel();
    }
}

void SelectLevelUI::MoveToLastSelectedLevel() { Screen::MoveToLastSelected(gallery, kPrefsKey); }

void SelectLevelUI::UpdateLevelStoreInfo() { Screen::Refresh(gallery, storeInfo, PlayerInfo::PlayerStore::CheckLevel); }

void SelectLevelUI::BuyCurrentLevel() {
    // The check function goes along with the buy function, so the store information can be judged
    // by the same rule as in UpdateLevelStoreInfo.
    Screen::Buy(gallery, storeInfo, PlayerInfo::PlayerStore::TryBuyLevel, PlayerInfo::PlayerStore::CheckLevel);
}

void SelectLevelUI::SelectCurrentLevel() {
    Screen::SelectCurrent(gallery, kPrefsKey, [this](const LevelGalleryItem& item) {
        if (StartMenuUIModule* module = uiModule.get()) module->SelectLevel(item.LevelStatePrefab());
    });
}

} // namespace Korvane::UI
