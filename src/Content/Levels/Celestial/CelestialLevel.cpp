// The Celestial theme's form for the level kit.
#include "Content/Levels/Celestial/CelestialLook.h"
#include "Content/Levels/Celestial/CelestialScenery.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "LevelModules/CelestialContentCreator.h"
#include "Logic/CelestialLevelLogic.h"

namespace Korvane::Content {

// Binds the theme's logic and content creator types to its builders and hands them to the level
// kit as callbacks. registerTemplates covers both the track segments and the tunnel pieces, and
// the designated fields have to stay in the order in which the kit's struct declares them.
void RegisterCelestialLevel() {
    RegisterLevelTheme<Logic::CelestialLevelLogic, LevelModules::CelestialContentCreator>({
        .name = "Celestial",
        .registerTemplates = [] {
            CelestialLook::RegisterSegmentTemplates();
            CelestialScenery::RegisterTemplates();
        },
        .look = CelestialLook::BuildLook,
        .strips = CelestialLook::BuildTrack,
        .scenery = CelestialScenery::SetScenery,
        .extras = CelestialLook::TurnTheGalaxy,
        .preview = CelestialLook::kPreview,
    });
}

} // namespace Korvane::Content
