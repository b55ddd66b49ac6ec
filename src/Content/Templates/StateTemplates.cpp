/*
 * Registers the start menu state's template, whose builder adds the state component and gives it
 * the menu scene's name.
 */
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Logic/StartMenuState.h"

namespace Korvane::Content {

void RegisterStateTemplates() {
    Engine::Templates::Register(kStartMenuStateTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Logic::StartMenuState>().sceneName = kMenuSceneName;
    });
}

} // namespace Korvane::Content
