#pragma once
#include <cstdint>

namespace Engine::Audio {

// Handles of the audio system: plain values, copied freely. The empty handle (id 0) and a handle
// whose object has gone (a channel that finished, a released group) make every call a no-op
// that reports zeros.
struct Channel {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Channel, Channel) = default;
};

struct ChannelGroup {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ChannelGroup, ChannelGroup) = default;
};

struct Dsp {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Dsp, Dsp) = default;
};

enum class TimeUnit { Ms, Pcm, PcmBytes };

} // namespace Engine::Audio
