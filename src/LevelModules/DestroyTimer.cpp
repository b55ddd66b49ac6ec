/*
 * Hands its object and lifetime to the engine's delayed destroy at start.
 */
#include "LevelModules/DestroyTimer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Korvane::LevelModules {

void DestroyTimer::Start() { Engine::Destroy(gameObject(), lifetime); }

} // namespace Korvane::LevelModules
