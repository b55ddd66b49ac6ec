#pragma once
#include "LevelModules/TunnelContentCreator.h"

namespace Korvane::LevelModules {

// The Celestial theme's content: tunnels of gold rings and lattice arches.
class CelestialContentCreator : public TunnelContentCreator {};

} // namespace Korvane::LevelModules
