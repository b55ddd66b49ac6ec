#pragma once
#include "Engine/Audio/Sound.h"

#include <string>

namespace SoundUtils {

// Creates and releases sound objects from track files.
class FmodManager {
public:
    static Engine::Audio::Sound CreateSound(const std::string& path);
    static void ReleaseSound(Engine::Audio::Sound sound);
};

} // namespace SoundUtils
