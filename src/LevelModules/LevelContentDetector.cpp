/*
 * Links a detector to its content manager through a Ref; ContentManager returns null until one is
 * set.
 */
#include "LevelModules/LevelContentDetector.h"

#include "LevelModules/LevelContentManager.h"

namespace Korvane::LevelModules {

LevelContentManager* LevelContentDetector::ContentManager() const { return contentManager_.get(); }
void LevelContentDetector::SetContentManager(LevelContentManager* manager) { contentManager_ = manager; }

} // namespace Korvane::LevelModules
