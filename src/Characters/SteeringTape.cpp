/*
 * Records and replays steering by a key of clock and repeat count, so that both sides number their
 * frames in the same way.
 */
#include "Characters/SteeringTape.h"

#include <algorithm>
#include <tuple>

namespace Korvane::Characters {

using PlayerInfo::SteeringChange;

// Clocks 100, 100, 90, 150 give the keys (100, 0), (100, 1), (100, 2), (150, 0): a step backwards
// counts as a repeat. A negative clock counts as 0.
SteeringChange SteeringClock::Next(std::int32_t clockPcm) {
    const auto now = static_cast<std::uint32_t>(std::max(clockPcm, 0));
    if (started_ && now <= clock_) {
        ++repeat_;
    } else {
        clock_ = now;
        repeat_ = 0;
    }
    started_ = true;
    return {clock_, repeat_, 0};
}

void SteeringRecorder::OnSteer(std::int32_t clockPcm, float& target) {
    // Advanced even when the target is unchanged, or the repeat counts would miss frames that the
    // replay counts.
    const SteeringChange at = clock_.Next(clockPcm);
    if (target == last_) return;
    changes_.push_back({at.clock, at.repeat, target});
    last_ = target;
}

void SteeringReplay::OnSteer(std::int32_t clockPcm, float& target) {
    const SteeringChange at = clock_.Next(clockPcm);
    // Compares the clock first and the repeat second. next_ only moves forward, so the changes
    // must be in ascending order, as the recorder writes them.
    while (next_ < changes_.size() &&
           std::tie(changes_[next_].clock, changes_[next_].repeat) <= std::tie(at.clock, at.repeat))
        current_ = changes_[next_++].offset;
    target = current_;
}

} // namespace Korvane::Characters
