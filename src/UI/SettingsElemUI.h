#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Korvane::UI {

class SettingsUI;

// The base of every setting element: shows the stored value on its control.
class SettingsElemUI : public Engine::Component {
public:
    Engine::Ref<SettingsUI> settingsUI; // set by its template: the panel it belongs to

    virtual void Refresh() {}
};

} // namespace Korvane::UI
