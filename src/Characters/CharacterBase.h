#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::Characters {

// The base of every playable character: it knows the level logic that spawned it.
class CharacterBase : public Engine::Component {
public:
    virtual Logic::MusicalLevelLogic* LevelLogic() const;
    virtual void SetLevelLogic(Logic::MusicalLevelLogic* logic);

private:
    Engine::Ref<Logic::MusicalLevelLogic> levelLogic_;
};

} // namespace Korvane::Characters
