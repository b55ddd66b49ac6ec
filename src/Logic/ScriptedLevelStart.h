#pragma once
#include "Engine/Core/Component.h"
#include "Logic/LevelChoice.h"
#include "Logic/RadioSource.h"

#include <optional>

namespace Korvane::Logic {

// Makes the menu choices given on the command line as soon as the menu is connected,
// through the menu logic's own operations, exactly once.
class ScriptedLevelStart : public Engine::Component {
public:
    LevelChoice choice;
    // Set: a radio of these tracks instead of choice.track, once the music scan is done.
    std::optional<RadioSource> radio;
    std::optional<int> radioCount;

    void Update() override;

private:
    // False when the source has nothing to play (the menu's notice says so).
    bool ChooseRadio();
};

} // namespace Korvane::Logic
