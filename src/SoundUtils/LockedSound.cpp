#include "SoundUtils/LockedSound.h"

#include "SoundUtils/FmodManager.h"

#include <limits>

namespace SoundUtils {

LockedSound::LockedSound(const Engine::Audio::System& system, Engine::Audio::Sound sound)
    : lock_(system.Lock(sound, 0, std::numeric_limits<std::uint64_t>::max())) {
    const Engine::Audio::SoundFormat format = system.GetFormat(sound);
    const std::span<const std::byte> bytes = lock_.bytes();
    // The system keeps its samples as int16 values, so the bytes are aligned for them.
    pcm_.samples = {reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / sizeof(std::int16_t)};
    pcm_.sampleRate = format.sampleRate;
    pcm_.channels = format.channels;
}

LockedSound::LockedSound(Engine::Audio::Sound sound) {
    if (FmodManager::fmodSystem) *this = LockedSound(*FmodManager::fmodSystem, sound);
}

} // namespace SoundUtils
