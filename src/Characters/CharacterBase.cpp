/*
 * Keeps the character's link to its level logic in a Ref and hands it out as a plain pointer
 * through virtual accessors.
 */
#include "Characters/CharacterBase.h"

#include "Logic/MusicalLevelLogic.h"

namespace Korvane::Characters {

Logic::MusicalLevelLogic* CharacterBase::LevelLogic() const { return levelLogic_.get(); }

void CharacterBase::SetLevelLogic(Logic::MusicalLevelLogic* logic) { levelLogic_ = logic; }

} // namespace Korvane::Characters
