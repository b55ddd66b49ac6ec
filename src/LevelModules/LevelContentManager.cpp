/*
 * Keeps plain pointers to objects it does not own; AddObj sets the back link through which an
 * object's OnDestroy later removes it.
 */
#include "LevelModules/LevelContentManager.h"

#include "LevelModules/LevelContents/LevelContentObj.h"

#include <algorithm>

namespace Korvane::LevelModules {

void LevelContentManager::AddObj(LevelContents::LevelContentObj& obj) {
    contentObjects.push_back(&obj);
    obj.SetContentManager(this);
}

bool LevelContentManager::TryRemoveObj(const LevelContents::LevelContentObj& obj) {
    auto it = std::find(contentObjects.begin(), contentObjects.end(), &obj);
    if (it == contentObjects.end()) return false;
    // Erasing in place keeps the others in creation order.
    contentObjects.erase(it);
    return true;
}

} // namespace Korvane::LevelModules
