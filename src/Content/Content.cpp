/*
 * Hands the game's content to the engine in one call, running the registrations in a fixed order:
 * strings, scenes, templates, then the levels one by one. The level interface's step, for one,
 * passes on a builder that fills a root object.
 */
#include "Content/Content.h"

#include "Content/Registration.h"

namespace Korvane::Content {

void RegisterAll() {
    RegisterStrings();
    RegisterFirstScenes();
    RegisterMainScene();
    RegisterMenuScene();
    RegisterStateTemplates();
    RegisterCarTemplates();
    RegisterContentTemplates();
    RegisterLevelInterfaceTemplates();
    RegisterTrackScreenTemplates();
    RegisterVegaLevel();
    RegisterCelestialLevel();
    RegisterRebornLevel();
    RegisterLegacy_2Level();
    RegisterFireworksLevel();
    RegisterHorizonLevel();
    RegisterDistantLandsLevel();
    RegisterLegacyLevel();
    RegisterSeekerLevel();
    RegisterStationLevel();
    RegisterNew_KyotoLevel();
    RegisterRetroLevel();
    RegisterRetro_2Level();
    RegisterColorfulLevel();
}

} // namespace Korvane::Content
