#pragma once
#include "Engine/Core/Component.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <vector>

namespace Korvane::LevelModules {

namespace LevelContents {
class LevelContentObj;
}

// The register of a level's live content objects (crystals, pillars, scenery), in order of
// creation. Objects leave it when they are destroyed.
class LevelContentManager : public Engine::Component {
public:
    SoundUtils::AudioTrackInfo audioTrackInfo; // the track being played; copied in by the level logic

    const std::vector<LevelContents::LevelContentObj*>& ContentObjects() const { return contentObjects; }
    // Appends the object and makes this its register.
    void AddObj(LevelContents::LevelContentObj& obj);
    // Removes the first occurrence; true if there was one.
    bool TryRemoveObj(const LevelContents::LevelContentObj& obj);

private:
    std::vector<LevelContents::LevelContentObj*> contentObjects;
};

} // namespace Korvane::LevelModules
