#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Korvane::UI {

class StartMenuUIModule;

// The mode screen: its four buttons pass "LevelMode_Standard", "LevelMode_Free", "LevelMode_Hard"
// or "LevelMode_Cinematic" on to the menu, which starts the level.
class SelectModeUI : public Engine::Component {
public:
    Engine::Ref<StartMenuUIModule> uiModule;

    void SelectMode(const std::string& mode);
};

} // namespace Korvane::UI
