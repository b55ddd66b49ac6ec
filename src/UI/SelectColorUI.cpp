/*
 * Keeps the colour pickers, the car on the podium and the save in step. The pickers stand in the
 * middle: saved colours are loaded into them, a picked colour goes to the car and then from the
 * picker into the save, and where nothing is saved Update fills the picker from the car. A gallery
 * move empties and reloads both pickers. Update also places the labels, since the car shown and
 * its parts can change.
 */
#include "UI/SelectColorUI.h"

#include "Characters/SplineRacer.h"
#include "Effects/CarColorSetter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/ColorUtility.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/NavigationGroup.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/CharactersGallery.h"
#include "UI/ColorWindowUI.h"
#include "UI/ColoredPartLabel.h"
#include "UI/SelectCharacterUI.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/ColorPickerSimple.h"

namespace Korvane::UI {
namespace {

using Effects::CarColorSetter;

// Zero stays zero, so a part exactly on an axis gets no shift along it.
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Null when nothing is saved under the key, which LoadPicker takes as "leave the picker alone".
const std::string* Saved(const std::string& key) { return PlayerInfo::PlayerStorage::CurrData().charactersInfo.TryGetValue(key); }

} // namespace

void SelectColorUI::Start() {
    // The gallery is borrowed from the car screen, so both screens follow the same current car.
    if (StartMenuUIModule* module = uiModule.get())
        if (SelectCharacterUI* screen = module->selectCharacterUI.get()) gallery = screen->CharacterGallery();
    if (CharactersGallery* g = gallery.get()) g->OnGalleryMovedEvent.Subscribe([this] { OnGalleryMoved(); });
    if (auto* p = bodyColorPicker.get()) p->OnColorChanged.Subscribe([this](const glm::vec4& c) { OnBodyColorChanged(c); });
    if (auto* p = diskColorPicker.get()) p->OnColorChanged.Subscribe([this](const glm::vec4& c) { OnDiskColorChanged(c); });
    // The first car is loaded by hand, as the gallery may have moved before the subscription.
    UpdateBodyPicker();
    UpdateDisksPicker();
}

// Null as soon as any link is missing: gallery, current item, its model or the setter on that
// model. Callers must check it each time, because the current car changes.
CarColorSetter* SelectColorUI::CurrentSetter() const {
    CharactersGallery* g = gallery.get();
    CharacterGalleryItem* item = g ? g->Current() : nullptr;
    Characters::SplineRacer* model = item ? item->Character_current() : nullptr;
    return model ? model->GetComponent<CarColorSetter>() : nullptr;
}

// `key` turns the car's item name into the save key of one part, which lets body and disks share
// this code.
void SelectColorUI::LoadPicker(UIUtils::ColorPickerSimple* picker, std::string (*key)(const std::string&)) {
    CharactersGallery* g = gallery.get();
    CharacterGalleryItem* item = g ? g->Current() : nullptr;
    if (!item || !picker) return;
    if (const std::string* hex = Saved(key(item->PriceItemObj().itemName))) picker->SetColorFromHex(*hex);
}

void SelectColorUI::UpdateBodyPicker() { LoadPicker(bodyColorPicker.get(), CarColorSetter::BodyColorKey); }

void SelectColorUI::UpdateDisksPicker() { LoadPicker(diskColorPicker.get(), CarColorSetter::DiskColorKey); }

// Another car: the pickers forget the last car's colours before they load this one's, so its
// parts are never saved in another car's colour.
void SelectColorUI::OnGalleryMoved() {
    for (auto* p : {bodyColorPicker.get(), diskColorPicker.get()})
        if (p) p->Clear();
    UpdateBodyPicker();
    UpdateDisksPicker();
    // Open labels and pickers belong to the car just left, so they close with it.
    if (isShown) HideLabels();
}

void SelectColorUI::ToggleLabels() {
    if (isShown) HideLabels();
    else ShowLabels();
}

void SelectColorUI::ShowLabels() {
    isShown = true;
    for (auto* label : {bodyLabel.get(), disksLabel.get()})
        if (label) label->Show();
    if (ColorWindowUI* w = colorWindow.get()) w->ShowWindow();
    // Only a request: the label cannot take the focus yet, so Update retries until it can.
    focusBodyLabel_ = true;
}

void SelectColorUI::HideLabels() {
    isShown = false;
    // Drops a focus request that was not met, or the keys would later jump to a hidden label.
    focusBodyLabel_ = false;
    for (auto* label : {bodyLabel.get(), disksLabel.get()})
        if (label) label->Hide();
    HideAllPickers();
    if (ColorWindowUI* w = colorWindow.get()) w->HideWindow();
}

// Hides the other picker first, so that the two are not open together; the saved colour is loaded
// while this one waits to appear.
void SelectColorUI::ShowPickerForBody() {
    if (diskColorPicker) diskColorPicker->Hide();
    StartCoroutine(ShowLater(bodyColorPicker));
    UpdateBodyPicker();
}

void SelectColorUI::ShowPickerForDisks() {
    if (bodyColorPicker) bodyColorPicker->Hide();
    StartCoroutine(ShowLater(diskColorPicker));
    UpdateDisksPicker();
}

// Takes a Ref by value and looks it up after the wait, because the picker may be destroyed during
// that tenth of a second.
Engine::Routine SelectColorUI::ShowLater(Engine::Ref<UIUtils::ColorPickerSimple> picker) {
    co_await Engine::WaitForSeconds{0.1};
    if (UIUtils::ColorPickerSimple* p = picker.get()) p->Show();
}

void SelectColorUI::HideAllPickers() {
    for (auto* p : {bodyColorPicker.get(), diskColorPicker.get()})
        if (p) p->Hide();
}

void SelectColorUI::OnBodyColorChanged(const glm::vec4& c) {
    if (CarColorSetter* setter = CurrentSetter()) setter->SetBodyColor(c);
    // Saves what the pickers hold, not `c`, so the picker must have the new colour by now.
    SaveColors();
}

void SelectColorUI::OnDiskColorChanged(const glm::vec4& c) {
    if (CarColorSetter* setter = CurrentSetter()) setter->SetDisksColor(c);
    SaveColors();
}

void SelectColorUI::PickBodyColor(const glm::vec4& color) {
    if (!bodyColorPicker) return;
    // The picker takes the colour first, because SaveColors reads it from there.
    bodyColorPicker->SetColor(color);
    OnBodyColorChanged(color);
}

void SelectColorUI::SaveColors() {
    CharactersGallery* g = gallery.get();
    CharacterGalleryItem* item = g ? g->Current() : nullptr;
    if (!item) return;
    auto& info = PlayerInfo::PlayerStorage::CurrData().charactersInfo;
    const std::string& name = item->PriceItemObj().itemName;
    // An empty picker writes nothing, so a colour saved earlier for that part is kept.
    if (bodyColorPicker && bodyColorPicker->HasColor())
        info[CarColorSetter::BodyColorKey(name)] = Engine::ColorUtility::ToHtmlStringRGBA(bodyColorPicker->Color());
    if (diskColorPicker && diskColorPicker->HasColor())
        info[CarColorSetter::DiskColorKey(name)] = Engine::ColorUtility::ToHtmlStringRGBA(diskColorPicker->Color());
    PlayerInfo::PlayerStorage::SaveLocal();
}

// Without a colour setter there is nothing to point at, so the labels hide and the rest is
// skipped. The pickers are filled only once the setter is initialised, when it can tell the car's
// colours.
void SelectColorUI::Update() {
    CarColorSetter* setter = CurrentSetter();
    if (!setter) {
        for (auto* label : {bodyLabel.get(), disksLabel.get()})
            if (label && label->IsShown()) label->Hide();
        return;
    }
    if (!setter->IsInitialized()) return;
    // A picker with nothing saved starts from the colour the car shows.
    if (bodyColorPicker && !bodyColorPicker->HasColor())
        if (auto c = setter->BodyColor()) bodyColorPicker->SetColor(*c);
    if (diskColorPicker && !diskColorPicker->HasColor())
        if (auto c = setter->DiskColor()) diskColorPicker->SetColor(*c);
    PlaceLabels(*setter);
    // The keys go to the body's label as soon as it has grown in far enough to take them.
    Engine::NavigationGroup* nav = navigation.get();
    Engine::Button* body = bodyLabel ? bodyLabel->GetComponent<Engine::Button>() : nullptr;
    // The request is cleared only after the focus has moved; until then each Update tries again.
    if (focusBodyLabel_ && nav && body && Engine::NavigationGroup::CanFocus(*body)) {
        nav->Focus(body);
        focusBodyLabel_ = false;
    }
}

void SelectColorUI::PlaceLabels(CarColorSetter& setter) {
    if (ColoredPartLabel* label = bodyLabel.get()) {
        // A car without a body part has no arrow target, so its label hides rather than point at
        // an old one.
        if (!setter.Bodies.empty() && setter.Bodies.front()) {
            label->AnchorTarget = bodyAnchorTarget;
            label->ArrowTarget = &setter.Bodies.front()->transform();
        } else if (label->IsShown()) {
            label->Hide();
        }
    }
    ColoredPartLabel* label = disksLabel.get();
    Engine::Transform* anchor = disksAnchorTarget.get();
    if (!label || !anchor) return;
    // The racer's model container gives the car's own axes, which turn with the podium.
    auto* racer = setter.GetComponent<Characters::SplineRacer>();
    Engine::Transform* container = racer ? racer->modelContainer.get() : nullptr;
    if (setter.Disks.empty() || !setter.Disks.front() || !container) {
        if (label->IsShown()) label->Hide();
        return;
    }
    const glm::vec3 d = setter.Disks.front()->transform().position();
    // The disk in the container's space; only the signs of x and z are used, to tell which side
    // and which end it is on.
    const glm::vec3 p = container->InverseTransformPoint(d);
    // Puts the anchor outward, above and towards the car's middle. For a local position of (0.8,
    // 0.3, 1.3) that is the disk plus right, plus up, minus forward; at z = -1.3 forward is added
    // instead.
    anchor->SetPosition(d + container->right() * Sign(p.x) + container->up() - container->forward() * Sign(p.z));
    label->AnchorTarget = anchor;
    label->ArrowTarget = &setter.Disks.front()->transform();
}

} // namespace Korvane::UI
