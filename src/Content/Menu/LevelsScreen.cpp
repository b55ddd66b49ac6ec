/*
 * Assembles the level selection screen and registers it with the menu module. The gallery slides
 * the showroom's row of previews, and its items pair each theme's level template with its price.
 * SelectLevelUI ties the current item to the store information and to the Select and Buy buttons.
 */
#include "Content/Interface/InterfaceKit.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Menu/MenuInterface.h"
#include "Content/Menu/Showroom.h"
#include "Content/Menu/StoreItems.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/NavigationGroup.h"
#include "UI/LevelsGallery.h"
#include "UI/MenuScreen.h"
#include "UI/SelectLevelUI.h"
#include "UI/StartMenuUIModule.h"

namespace Korvane::Content {
using K = InterfaceKit;

// The level screen: the registered themes, their previews on the showroom's row of screens.
void BuildLevelsScreen(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "LevelsScreen", *room.levelsView);
    Engine::GameObject& go = screen.gameObject();
    ScreenTitle(go, "menu.level.title", "menu.level.hint");

    auto& galleryGo = Engine::GameObject::Create("LevelsGallery");
    galleryGo.transform().SetParent(&go.transform(), false);
    auto& gallery = galleryGo.AddComponent<UI::LevelsGallery>();
    gallery.container = room.screensRow;
    // Preview i stands at x = -i × spacing on the row, so the gallery must step by the spacing the
    // row was built with. The loop below also dereferences each theme it looks up, so every name
    // in LevelGalleryThemes must be registered.
    gallery.spacing = Showroom::kRowSpacing;
    // The same order as the showroom's screens.
    for (const std::string& theme : LevelGalleryThemes())
        gallery.items.emplace_back(Engine::TemplateRef{FindBuiltLevelTheme(theme)->levelStateTemplate}, LevelPriceItem(theme));

    auto& ui = go.AddComponent<UI::SelectLevelUI>();
    ui.uiModule = &module;
    ui.gallery = &gallery;
    // Sets the labels and buttons in ui.storeInfo, then the returned buttons are wired to the
    // gallery and the UI.
    const GalleryControls controls = BuildGalleryControls(go, ui.storeInfo);
    WireGalleryControls(controls, *screen.navigation, gallery, ui, &UI::SelectLevelUI::SelectCurrentLevel,
                        &UI::SelectLevelUI::BuyCurrentLevel);
    // Back is created inside this list, which makes it the last control in the navigation order.
    screen.navigation->items = {controls.select, controls.buy, &BackButton(go, module)};
    module.levelsScreen = &screen;
    module.selectLevelUI = &ui;
}

} // namespace Korvane::Content
