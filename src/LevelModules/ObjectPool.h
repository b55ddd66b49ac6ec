#pragma once
#include "Engine/Core/TypeName.h"
#include "LevelModules/IPoolable.h"

#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Korvane::LevelModules {

// A stack of idle objects, each operation under one lock. The pool does not own its objects: a
// scene object stays the scene's until Clear asks it to destroy itself.
template <class T>
class ObjectPool {
public:
    void Push(T* obj) {
        static_assert(std::is_base_of_v<IPoolable, T>, "pooled objects are IPoolable");
        if (!obj) throw std::invalid_argument("ObjectPool: " + Engine::ShortTypeName<T>() + " obj must be not null");
        std::lock_guard lock(lock_);
        stack_.push_back(obj);
        obj->OnAddedToPool();
    }

    // The most recently pushed idle object, or nothing.
    T* Pop() {
        std::lock_guard lock(lock_);
        if (stack_.empty()) return nullptr;
        T* obj = stack_.back();
        stack_.pop_back();
        obj->OnRemovedFromPool();
        return obj;
    }

    void Clear() {
        std::lock_guard lock(lock_);
        for (T* obj : stack_) obj->DestroyObject();
        stack_.clear();
    }

    int Count() const {
        std::lock_guard lock(lock_);
        return static_cast<int>(stack_.size());
    }

private:
    std::vector<T*> stack_;
    mutable std::mutex lock_;
};

} // namespace Korvane::LevelModules
