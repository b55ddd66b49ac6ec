/*
 * Passes a value through, but holds the last output while a reversal comes too soon after the
 * previous turn.
 */
#include "MathUtils/ReversalLimiter.h"

namespace MathUtils {

float ReversalLimiter::Step(float value, double now) {
    if (value == out_) return out_;
    const int wanted = value > out_ ? 1 : -1;
    if (wanted != direction_) {
        // The first move has no direction to reverse, so it is never held.
        if (direction_ != 0 && now - lastTurn_ < minInterval_) return out_;
        direction_ = wanted;
        lastTurn_ = now;
    }
    out_ = value;
    return out_;
}

} // namespace MathUtils
