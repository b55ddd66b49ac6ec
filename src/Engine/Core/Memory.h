#pragma once

namespace Engine {

// Hands freed heap memory back to the system (after leaving the menu, after a level's set-up).
void ReleaseUnusedMemory();

} // namespace Engine
