#include "Engine/App/FramePacer.h"

#include <thread>

namespace Engine {

void FramePacer::Wait() {
    const auto now = Clock::now();
    // A frame that ran late starts the next period from now rather than trying to catch up.
    if (next_ == Clock::time_point{} || now >= next_) {
        next_ = now + period_;
        return;
    }
    std::this_thread::sleep_until(next_);
    next_ += period_;
}

} // namespace Engine
