/*
 * Keeps elements in a map from time to list, so the earliest time is the first key and elements
 * sharing a time run in the order they were added. To catch up with a clock, a caller repeats
 * TryInvokeNext until it returns false.
 */
#include "ActionTimelines/ActionTimeline.h"

#include "ActionTimelines/DefaultTimelineElement.h"

#include <cmath>
#include <stdexcept>

namespace ActionTimelines {

void ActionTimeline::Add(std::function<void()> a, float time) {
    Add(std::make_unique<DefaultTimelineElement>(std::move(a), time));
}

void ActionTimeline::Add(std::unique_ptr<ITimelineElement> element) {
    const float time = element->InvocationTime();
    if (std::isnan(time)) throw std::invalid_argument("ActionTimeline: invocation time is not a number");
    dict[time].push_back(std::move(element));
}

bool ActionTimeline::TryInvokeNext(float currTime) {
    if (dict.empty()) return false;
    auto first = dict.begin();
    if (!(currTime >= first->first)) return false; // also a not-a-number time
    // The list is moved out and its key erased before a body runs, so an element may add to or
    // clear the timeline without disturbing this loop.
    std::vector<std::unique_ptr<ITimelineElement>> elements = std::move(first->second);
    dict.erase(first);
    for (const auto& element : elements) element->ActionBody();
    return true;
}

} // namespace ActionTimelines
