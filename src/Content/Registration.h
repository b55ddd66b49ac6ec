/*
 * Declares the argument-free entry points that make content known to the engine. RegisterStrings
 * hands over language tables, while RegisterMainScene and RegisterCarTemplates hand over callbacks
 * under a name, so those two create no game objects themselves.
 */
#pragma once

// Each content file registers its scenes and templates; Content::RegisterAll calls them all.
namespace Korvane::Content {
void RegisterStrings();
void RegisterFirstScenes();
void RegisterMainScene();
void RegisterMenuScene();
void RegisterStateTemplates();
void RegisterVegaLevel();
void RegisterCelestialLevel();
void RegisterRebornLevel();
void RegisterLegacy_2Level();
void RegisterFireworksLevel();
void RegisterHorizonLevel();
void RegisterDistantLandsLevel();
void RegisterLegacyLevel();
void RegisterSeekerLevel();
void RegisterStationLevel();
void RegisterNew_KyotoLevel();
void RegisterRetroLevel();
void RegisterRetro_2Level();
void RegisterColorfulLevel();
void RegisterCarTemplates();
void RegisterContentTemplates();
void RegisterLevelInterfaceTemplates();
void RegisterTrackScreenTemplates();
} // namespace Korvane::Content
