/*
 * Passes the chosen mode on to the menu module, if there is one.
 */
#include "UI/SelectModeUI.h"

#include "UI/StartMenuUIModule.h"

namespace Korvane::UI {

void SelectModeUI::SelectMode(const std::string& mode) {
    if (StartMenuUIModule* module = uiModule.get()) module->SelectMode(mode);
}

} // namespace Korvane::UI
