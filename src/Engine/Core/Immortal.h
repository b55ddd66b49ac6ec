#pragma once
#include <new>
#include <utility>

namespace Engine {

// Holds an object that is never destroyed: for singletons used by detached background threads,
// which may still be waiting on them while the process exits.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

} // namespace Engine
