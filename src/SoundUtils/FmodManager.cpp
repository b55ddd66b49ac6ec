#include "SoundUtils/FmodManager.h"

#include "Engine/Core/Log.h"
#include "SoundUtils/AnalysisCache.h"

namespace SoundUtils {

Engine::Audio::Sound FmodManager::CreateSound(const std::string& path) {
    if (!fmodSystem) {
        Engine::Log::Error("Cannot create a sound from \"" + path + "\": there is no audio system (no FmodManager)");
        return {};
    }
    if (const auto known = AnalysisCache::StoredLength(path)) return fmodSystem->CreateSound(path, *known);
    return fmodSystem->CreateSound(path);
}

void FmodManager::ReleaseSound(Engine::Audio::Sound sound) {
    if (fmodSystem) fmodSystem->Release(sound);
}

void FmodManager::Init() {
    system_ = std::make_unique<Engine::Audio::System>(kMaxChannels);
    fmodSystem = system_.get();
}

void FmodManager::OnDestroy() {
    if (fmodSystem == system_.get()) fmodSystem = nullptr;
    system_.reset();
}

} // namespace SoundUtils
