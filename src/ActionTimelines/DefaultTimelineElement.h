#pragma once
#include "ActionTimelines/ITimelineElement.h"

#include <functional>

namespace ActionTimelines {

// A plain action at a time.
class DefaultTimelineElement : public ITimelineElement {
public:
    DefaultTimelineElement() = default;
    DefaultTimelineElement(std::function<void()> action, float time) : a(std::move(action)), _invocationTime(time) {}

    float InvocationTime() const override { return _invocationTime; }
    void SetInvocationTime(float time) { _invocationTime = time; }
    // Runs a when it is set.
    void ActionBody() override;

    std::function<void()> a;

private:
    float _invocationTime = 0.0f;
};

} // namespace ActionTimelines
