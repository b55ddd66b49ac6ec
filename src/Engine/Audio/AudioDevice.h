#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Engine::Audio {

// The sound card through SDL: stereo float frames pulled by a callback on SDL's audio thread.
class AudioDevice {
public:
    using Fill = std::function<void(float* stereo, int frames)>;

    // Opens the default output device and starts it; on failure gives null and the reason.
    static std::unique_ptr<AudioDevice> Open(Fill fill, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int rate() const { return rate_; }
    int blockFrames() const { return blockFrames_; }
    const std::string& driver() const { return driver_; }

private:
    AudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    Fill fill_;
    unsigned id_ = 0;
    int rate_ = 0;
    int blockFrames_ = 0;
    std::string driver_;
};

} // namespace Engine::Audio
