#pragma once
#include <string>

namespace Korvane::Characters {
class SplineRacer;
}
namespace Korvane::LevelModules {
class LevelContentGeneratorBase;
}
namespace SoundUtils {
class AudioPlayer;
}

namespace Korvane::Logic {

// What the judge reads from its level: the level logic implements it (as a component, so the
// judge can tell when it is gone).
class IJudgedLevel {
public:
    virtual ~IJudgedLevel() = default;
    virtual const std::string& GameMode() const = 0;
    virtual Characters::SplineRacer* Character() const = 0;
    virtual SoundUtils::AudioPlayer* AudioPlayerObj() const = 0;
    virtual LevelModules::LevelContentGeneratorBase* ContentGenerator() const = 0;
};

} // namespace Korvane::Logic
