#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"

namespace Korvane::Content {

// The car the menus hand to a level. It has no body or racer yet: the level only passes it on.
void RegisterCarTemplates() {
    Engine::Templates::Register(kDefaultCarTemplate, [](Engine::GameObject&) {});
}

} // namespace Korvane::Content
