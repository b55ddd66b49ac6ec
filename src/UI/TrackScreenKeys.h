#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class NavigationGroup;
}

namespace Korvane::UI {

class SelectLocalTrackUI;

// The track screen's own keys, beside the screen's focus navigation: typing goes to the search box
// (Backspace too), Escape, Down, Tab or the pad leave the box for the list, and Right (pad Y) marks
// or unmarks the focused row as a favourite.
class TrackScreenKeys : public Engine::Component {
public:
    Engine::Ref<SelectLocalTrackUI> screen;
    Engine::Ref<Engine::NavigationGroup> navigation;

    void Start() override;
    void Update() override;

private:
    void ToggleFocusedFavourite();
};

} // namespace Korvane::UI
