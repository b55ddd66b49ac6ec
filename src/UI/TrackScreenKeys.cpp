#include "UI/TrackScreenKeys.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/NavigationGroup.h"
#include "UI/SelectLocalTrackUI.h"
#include "UI/TrackListElem.h"

namespace Korvane::UI {

using Engine::Input;
using Engine::KeyCode;

namespace {

bool AnyKeyDown(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys)
        if (Input::GetKeyDown(k)) return true;
    return false;
}

// The text without its last character (UTF-8).
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) break;
    }
    return text;
}

} // namespace

void TrackScreenKeys::Start() {
    if (Engine::NavigationGroup* nav = navigation.get()) {
        nav->lettersAreText = true;
        nav->onRight.Subscribe([this] { ToggleFocusedFavourite(); });
        nav->onLeft.Subscribe([] {}); // a vertical list: sideways keys do not move the focus
    }
}

void TrackScreenKeys::ToggleFocusedFavourite() {
    Engine::NavigationGroup* nav = navigation.get();
    Engine::Selectable* focused = nav ? nav->Focused() : nullptr;
    if (auto* row = focused ? focused->GetComponent<TrackListElem>() : nullptr) row->ToggleFav();
}

void TrackScreenKeys::Update() {
    Engine::NavigationGroup* nav = navigation.get();
    SelectLocalTrackUI* ui = screen.get();
    Engine::InputField* field = ui ? ui->searchField.get() : nullptr;
    if (!nav || !field || Engine::NavigationGroup::Active() != nav) return;
    auto& events = Engine::EventSystem::Get();
    if (field->isFocused()) {
        // Enter ends the edit in the box itself; the list's focus comes back where it was.
        if (AnyKeyDown({KeyCode::Escape, KeyCode::DownArrow, KeyCode::Tab, KeyCode::GamepadEast, KeyCode::GamepadSouth,
                        KeyCode::GamepadDpadDown}))
            events.SetSelectedGameObject(nullptr);
        return;
    }
    if (Engine::NavigationGroup::TextInputFocused()) return; // another box, or the one just left this frame
    const bool shortcut = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                          Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    // The field adds the typed text itself until its box takes the keys.
    if (!Input::inputString().empty() && !shortcut) {
        events.SetSelectedGameObject(&field->gameObject());
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !field->text().empty()) field->SetText(WithoutLastCharacter(field->text()));
    if (Input::GetKeyDown(KeyCode::GamepadNorth)) ToggleFocusedFavourite();
}

} // namespace Korvane::UI
