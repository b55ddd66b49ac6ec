/*
 * Assembles the car selection screen and registers it with the menu module. The gallery moves cars
 * on the showroom's podium, the drag area turns the podium's body, and SelectCharacterUI connects
 * the gallery to the store information and the buttons. The colour editor is added to the same
 * screen object at the end.
 */
#include "Content/Interface/InterfaceKit.h"
#include "Content/Menu/MenuInterface.h"
#include "Content/Menu/Showroom.h"
#include "Content/Menu/StoreItems.h"
#include "Content/Meshes/CarMeshes.h"
#include "Content/Templates/CarTemplates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "UI/CharactersGallery.h"
#include "UI/MenuScreen.h"
#include "UI/PodiumDrag.h"
#include "UI/SelectCharacterUI.h"
#include "UI/StartMenuUIModule.h"

namespace Korvane::Content {

using K = InterfaceKit;

// The car screen: the cars one at a time on the turntable, spun by dragging across the screen.
void BuildCharacterScreen(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "CharacterScreen", *room.characterView);
    Engine::GameObject& go = screen.gameObject();

    // First, so every control lies above it: a drag anywhere else turns the podium.
    auto& dragArea = K::Fill(go, "PodiumDrag");
    // Alpha 0 keeps the drag area invisible while it still fills the screen.
    K::Flat(dragArea, {0, 0, 0, 0});
    auto& drag = dragArea.AddComponent<UI::PodiumDrag>();
    drag.podium = room.podiumBody;
    drag.Axis = {0, -0.05f, 0};

    ScreenTitle(go, "menu.car.title", "menu.car.hint");

    auto& galleryGo = Engine::GameObject::Create("CharactersGallery");
    galleryGo.transform().SetParent(&go.transform(), false);
    auto& gallery = galleryGo.AddComponent<UI::CharactersGallery>();
    gallery.podium = room.podium;
    // Prices are matched to designs by index, so CarPriceItems must keep the order of CarDesigns
    // and have an entry for each design.
    const auto prices = CarPriceItems();
    for (std::size_t i = 0; i < CarDesigns().size(); ++i)
        gallery.items.emplace_back(Engine::TemplateRef{CarTemplateName(CarDesigns()[i])}, prices[i]);

    auto& ui = go.AddComponent<UI::SelectCharacterUI>();
    ui.uiModule = &module;
    ui.characterGallery = &gallery;
    // Fills ui.storeInfo with the labels and buttons as well as returning the buttons, so it comes
    // before the wiring.
    const GalleryControls controls = BuildGalleryControls(go, ui.storeInfo);
    WireGalleryControls(controls, *screen.navigation, gallery, ui, &UI::SelectCharacterUI::SelectCurrentCharacter,
                        &UI::SelectCharacterUI::BuyCurrentCharacter);
    // This assignment replaces the whole list, so it must come before BuildColorEditor, which
    // appends its own controls to it.
    screen.navigation->items = {controls.select, controls.buy};
    module.characterScreen = &screen;
    module.selectCharacterUI = &ui;
    BuildColorEditor(go, module, room);
}

} // namespace Korvane::Content
