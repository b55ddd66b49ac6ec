#pragma once
#include "ActionTimelines/ITimelineElement.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ActionTimelines {

// Actions keyed by time (audio seconds in the game), run in time order, one time per call.
class ActionTimeline {
public:
    // Throws std::invalid_argument for a time that is not a number (it has no place in the order).
    void Add(std::function<void()> a, float time);
    void Add(std::unique_ptr<ITimelineElement> element);

    // Runs every element of the earliest time if that time is not after currTime, removing the
    // entry first. An exception from an element propagates; that entry's remaining elements are lost.
    bool TryInvokeNext(float currTime);
    void Clear() { dict.clear(); }

    bool Empty() const { return dict.empty(); }
    // Number of distinct times still scheduled.
    std::size_t Count() const { return dict.size(); }

private:
    std::map<float, std::vector<std::unique_ptr<ITimelineElement>>> dict;
};

} // namespace ActionTimelines
