#include "Content/Content.h"

#include "Content/Registration.h"

namespace Korvane::Content {

void RegisterAll() {
    RegisterMainScene();
    RegisterMenuScene();
    RegisterStateTemplates();
    RegisterCarTemplates();
    RegisterVegaSceneryTemplates();
    RegisterLevelInterfaceTemplates();
    RegisterVegaLevel();
}

} // namespace Korvane::Content
