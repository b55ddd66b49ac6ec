#pragma once

namespace MathUtils {

// Follows a value, but turns from rising to falling (or back) at most once per `minInterval`
// seconds: between turns it holds. A picture driven by it never flips brightness faster.
class ReversalLimiter {
public:
    explicit ReversalLimiter(double minInterval = 1.0 / 3.0) : minInterval_(minInterval) {}
    // The limited value at `now` (seconds, never decreasing) for the wanted `value`.
    float Step(float value, double now);
    float value() const { return out_; }

private:
    double minInterval_;
    float out_ = 0.0f;
    int direction_ = 0; // +1 rising, -1 falling, 0 not yet moved
    double lastTurn_ = -1e9;
};

} // namespace MathUtils
