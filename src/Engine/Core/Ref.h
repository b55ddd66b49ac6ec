#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

namespace detail {
template <class T>
bool IsAlive(const T& object) { return !object.destroyed(); }
} // namespace detail

// A non-owning reference to a scene object or component. It reads empty once its target is
// destroyed, so scene references never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) { if (raw) ptr_ = std::shared_ptr<T>(raw->shared_from_this(), raw); }
    Ref(T& raw) : Ref(&raw) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        auto locked = ptr_.lock();
        if (!locked || !detail::IsAlive(*locked)) return nullptr;
        return locked.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

} // namespace Engine
