#include "SoundUtils/FmodManager.h"

#include "Engine/Core/Log.h"

namespace SoundUtils {

// No decoder is wired in yet: every file gives the empty handle an unreadable file gives.
Engine::Audio::Sound FmodManager::CreateSound(const std::string& path) {
    Engine::Log::Error("Cannot create a sound from \"" + path + "\": no audio decoder is available");
    return {};
}

void FmodManager::ReleaseSound(Engine::Audio::Sound) {}

} // namespace SoundUtils
