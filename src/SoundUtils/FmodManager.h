#pragma once
#include "Engine/Audio/Sound.h"
#include "Engine/Audio/System.h"
#include "Managers/SingletonMonoBeh.h"

#include <memory>
#include <string>

namespace SoundUtils {

// Lives in the main scene for the whole run: owns the audio system every sound and channel of
// the game goes through, and creates sounds from track files.
class FmodManager : public Korvane::Managers::SingletonMonoBeh<FmodManager> {
public:
    static constexpr int kMaxChannels = 128;
    // The live system, or null while no manager exists.
    static inline Engine::Audio::System* fmodSystem = nullptr;

    // The file's sound, played from the file, sample-exact. Its length is read from the track's
    // stored analysis when there is one, else measured. An unreadable file gives the empty handle.
    static Engine::Audio::Sound CreateSound(const std::string& path);
    // The same with the shape an earlier decode of the file gave (its analysis'), not measured again.
    static Engine::Audio::Sound CreateSound(const std::string& path, const Engine::Audio::DecodedLength& known);
    static void ReleaseSound(Engine::Audio::Sound sound);

    void Init();
    void Awake() override { Init(); }
    void OnDestroy() override;

private:
    std::unique_ptr<Engine::Audio::System> system_;
};

} // namespace SoundUtils
