/*
 * Calls the stored function, skipping an empty one, which would throw std::bad_function_call.
 */
#include "ActionTimelines/DefaultTimelineElement.h"

namespace ActionTimelines {

void DefaultTimelineElement::ActionBody() {
    if (a) a();
}

} // namespace ActionTimelines
