/*
 * Keeps the audio system reachable through a static pointer, so sounds can be made without a
 * manager at hand; Init creates the system and OnDestroy clears the pointer before the system
 * goes.
 */
#include "SoundUtils/FmodManager.h"

#include "Engine/Core/Log.h"
#include "SoundUtils/AnalysisCache.h"

namespace SoundUtils {

namespace {

bool HasSystem(const std::string& path) {
    if (FmodManager::fmodSystem) return true;
    Engine::Log::Error("Cannot create a sound from \"" + path + "\": there is no audio system (no FmodManager)");
    return false;
}

} // namespace

Engine::Audio::Sound FmodManager::CreateSound(const std::string& path) {
    if (!HasSystem(path)) return {};
    if (const auto known = AnalysisCache::StoredLength(path)) return fmodSystem->CreateSound(path, *known);
    return fmodSystem->CreateSound(path);
}

Engine::Audio::Sound FmodManager::CreateSound(const std::string& path, const Engine::Audio::DecodedLength& known) {
    return HasSystem(path) ? fmodSystem->CreateSound(path, known) : Engine::Audio::Sound{};
}

void FmodManager::ReleaseSound(Engine::Audio::Sound sound) {
    // A sound released after the manager's end finds no system, and nothing happens.
    if (fmodSystem) fmodSystem->Release(sound);
}

void FmodManager::Init() {
    system_ = std::make_unique<Engine::Audio::System>(kMaxChannels);
    fmodSystem = system_.get();
}

void FmodManager::OnDestroy() {
    // Cleared only while it is still this manager's: another manager may have put its own system
    // there.
    if (fmodSystem == system_.get()) fmodSystem = nullptr;
    system_.reset();
}

} // namespace SoundUtils
