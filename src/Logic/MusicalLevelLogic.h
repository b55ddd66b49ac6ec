#pragma once
#include "ActionTimelines/ActionQueue.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Korvane::Logic {

class MusicalLevelState;

// The one level logic of a level scene: sets the level up from the chosen track and keeps it
// running; also the level's command surface (menu, restart, pause).
class MusicalLevelLogic : public Engine::Component {
public:
    MusicalLevelState* State() const;
    void SetState(MusicalLevelState* state);
    const std::string& GameMode() const { return gameMode_; }
    void SetGameMode(std::string mode) { gameMode_ = std::move(mode); }

    virtual void GoToMenu();
    virtual void Restart();
    virtual void Pause();
    virtual void UnPause();
    virtual void Init();
    void Update() override;

protected:
    ActionTimelines::ActionQueue actionsQueue{9999, 9999};

private:
    Engine::Ref<MusicalLevelState> state_;
    std::string gameMode_;
};

} // namespace Korvane::Logic
