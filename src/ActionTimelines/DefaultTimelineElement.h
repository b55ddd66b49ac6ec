#pragma once
#include "ActionTimelines/ITimelineElement.h"

#include <functional>

namespace ActionTimelines {

// A plain action at a time.
class DefaultTimelineElement : public ITimelineElement {
public:
    DefaultTimelineElement() = default;
    DefaultTimelineElement(std::function<void()> action, float time) : a(std::move(action)), invocationTime_(time) {}

    float InvocationTime() const override { return invocationTime_; }
    void SetInvocationTime(float time) { invocationTime_ = time; }
    // Runs a when it is set.
    void ActionBody() override;

    std::function<void()> a;

private:
    float invocationTime_ = 0.0f;
};

} // namespace ActionTimelines
