#include "Engine/Audio/AudioDevice.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace Engine::Audio {
namespace {

constexpr int kPreferredRate = 48000;
// About 21 ms. SDL keeps its own buffers at a power of two; another size is re-blocked, which
// its dummy driver then paces about 5 % slow.
constexpr int kPreferredBlock = 1024;

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Fill fill, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->fill_ = std::move(fill);
    SDL_AudioSpec want{};
    want.freq = kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kPreferredBlock;
    want.callback = &AudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // The block size stays ours: SDL 2.26 reports a changed one to the callback but keeps the
    // buffer at the size asked for.
    if (!preferredName_.empty()) {
        device->id_ = SDL_OpenAudioDevice(preferredName_.c_str(), 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device->id_ == 0) {
            missingPreferred_ = preferredName_;
            Log::Warning("Audio device \"" + preferredName_ + "\" is not there: playing on the default device (" +
                         SDL_GetError() + ")");
        }
    }
    if (device->id_ == 0) device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->id_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->rate_ = have.freq;
    device->blockFrames_ = have.samples;
    if (const char* driver = SDL_GetCurrentAudioDriver()) device->driver_ = driver;
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

std::vector<std::string> AudioDevice::OutputNames() {
    std::vector<std::string> names;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
    for (int i = 0; i < SDL_GetNumAudioDevices(0); ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 0)) names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so nothing is mixed into freed state afterwards.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    device->fill_(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

} // namespace Engine::Audio
