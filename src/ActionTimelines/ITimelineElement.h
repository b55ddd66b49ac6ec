#pragma once

namespace ActionTimelines {

// Something scheduled on an ActionTimeline at its invocation time.
class ITimelineElement {
public:
    virtual ~ITimelineElement() = default;
    virtual float InvocationTime() const = 0;
    virtual void ActionBody() = 0;
};

} // namespace ActionTimelines
