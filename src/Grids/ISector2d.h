#pragma once
#include <glm/vec2.hpp>

#include <list>
#include <memory>
#include <optional>

namespace Grids {

class ISector2d;
// The grid owns its live sectors in creation order; a sector knows its own place in that list.
using SectorList = std::list<std::unique_ptr<ISector2d>>;

// One cell of a Grid2d: created lazily when the window reaches it, refreshed while inside it and
// removed some time after it left, unless it is still busy (CanBeDestroyed false).
class ISector2d {
public:
    virtual ~ISector2d() = default;

    virtual glm::vec2 Key() const = 0;
    virtual void SetKey(glm::vec2 key) = 0;
    virtual std::optional<SectorList::iterator> Node() const = 0;
    virtual void SetNode(std::optional<SectorList::iterator> node) = 0;
    virtual float LastAliveTime() const = 0;
    virtual void SetLastAliveTime(float time) = 0;
    virtual bool CanBeDestroyed() const = 0;
    virtual void SetCanBeDestroyed(bool can) = 0;
    virtual void Init() = 0;
    virtual void DestroySector() = 0;
};

// The bookkeeping every sector shares; a sector adds what it holds and how it starts and ends.
class Sector2dBase : public ISector2d {
public:
    glm::vec2 Key() const override { return key_; }
    void SetKey(glm::vec2 key) override { key_ = key; }
    std::optional<SectorList::iterator> Node() const override { return node_; }
    void SetNode(std::optional<SectorList::iterator> node) override { node_ = node; }
    float LastAliveTime() const override { return lastAliveTime_; }
    void SetLastAliveTime(float time) override { lastAliveTime_ = time; }
    bool CanBeDestroyed() const override { return canBeDestroyed_; }
    void SetCanBeDestroyed(bool can) override { canBeDestroyed_ = can; }

private:
    glm::vec2 key_{0.0f};
    std::optional<SectorList::iterator> node_;
    float lastAliveTime_ = 0.0f;
    bool canBeDestroyed_ = true;
};

} // namespace Grids
