#pragma once

namespace Korvane::Content {

// Registers every scene and template builder of the game with the engine.
void RegisterAll();

} // namespace Korvane::Content
