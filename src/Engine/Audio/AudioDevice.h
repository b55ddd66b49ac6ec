#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Audio {

// The sound card through SDL: stereo float frames pulled by a callback on SDL's audio thread.
class AudioDevice {
public:
    using Fill = std::function<void(float* stereo, int frames)>;

    // Opens the preferred output device (the system's default when none is set, or when the
    // preferred one is not there, which the log and missingPreferred() tell) and starts it; on
    // failure gives null and the reason.
    static std::unique_ptr<AudioDevice> Open(Fill fill, std::string& error);
    // The output devices SDL lists now, by name.
    static std::vector<std::string> OutputNames();
    static void SetPreferredName(std::string name) { preferredName_ = std::move(name); }
    static const std::string& PreferredName() { return preferredName_; }
    // The preferred device's name when it could not be used and the default one was opened instead.
    static const std::string& missingPreferred() { return missingPreferred_; }
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int rate() const { return rate_; }
    int blockFrames() const { return blockFrames_; }
    const std::string& driver() const { return driver_; }

private:
    AudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    static inline std::string preferredName_;
    static inline std::string missingPreferred_;
    Fill fill_;
    unsigned id_ = 0;
    int rate_ = 0;
    int blockFrames_ = 0;
    std::string driver_;
};

} // namespace Engine::Audio
