#pragma once
#include "LevelModules/TunnelContentCreator.h"

namespace Korvane::LevelModules {

// The Reborn theme's content: tunnels of broken ribs.
class RebornContentCreator : public TunnelContentCreator {};

} // namespace Korvane::LevelModules
