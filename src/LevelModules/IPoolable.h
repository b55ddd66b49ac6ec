#pragma once

namespace Korvane::LevelModules {

// An object an ObjectPool keeps between uses: told when it goes idle, when it is taken again, and
// asked to destroy itself when the pool is cleared.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnAddedToPool() = 0;
    virtual void OnRemovedFromPool() = 0;
    virtual void DestroyObject() = 0;
};

// A pooled value that needs none of the three.
template <class T>
class DefaultPoolable : public IPoolable {
public:
    T value{};

    void OnAddedToPool() override {}
    void OnRemovedFromPool() override {}
    void DestroyObject() override {}
};

} // namespace Korvane::LevelModules
