#pragma once
#include <cstdint>

namespace Engine::Audio {

// A sound-object handle: a plain value, copied freely. The empty handle (id 0) is what a failed
// creation gives; every call on it reports zeros.
struct Sound {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Sound, Sound) = default;
};

} // namespace Engine::Audio
