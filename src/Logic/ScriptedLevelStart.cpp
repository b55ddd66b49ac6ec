#include "Logic/ScriptedLevelStart.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"

namespace Korvane::Logic {

void ScriptedLevelStart::Update() {
    auto* logic = Engine::FindObjectOfType<StartMenuLogic>();
    if (!logic || !logic->state) return;
    Engine::Log::Info("Choosing " + choice.levelState.name + ", track " + choice.track.path + ", mode " + choice.mode);
    StartChosenLevel(*logic, choice);
    Engine::Destroy(*this);
}

} // namespace Korvane::Logic
