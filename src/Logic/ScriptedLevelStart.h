#pragma once
#include "Engine/Core/Component.h"
#include "Logic/LevelChoice.h"

namespace Korvane::Logic {

// Makes the menu choices given on the command line as soon as the menu is connected,
// through the menu logic's own operations, exactly once.
class ScriptedLevelStart : public Engine::Component {
public:
    LevelChoice choice;
    void Update() override;
};

} // namespace Korvane::Logic
