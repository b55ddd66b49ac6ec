#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <mutex>

namespace ActionTimelines {

// Actions handed to the main thread from any thread, run by UpdateActionQueue within a count
// and a time budget; what does not fit waits, in order, for the next drain.
class ActionQueue {
public:
    using Action = std::function<void()>;

    ActionQueue(int maxExecutionTime_in_ms, int maxElemPerUpdate);

    int MaxExecutionTime_in_ms() const { return maxExecutionTime_in_ms_; }
    void SetMaxExecutionTime_in_ms(int ms) { maxExecutionTime_in_ms_ = ms; }
    int MaxElemPerUpdate() const { return maxElemPerUpdate_; }
    void SetMaxElemPerUpdate(int n) { maxElemPerUpdate_ = n; }

    void Add(Action action);
    // Main thread only. An action that throws is logged; the actions after it stay queued, in order.
    void UpdateActionQueue();
    std::size_t Count() const;

private:
    double ElapsedMs() const;

    int maxExecutionTime_in_ms_;
    int maxElemPerUpdate_;
    std::list<Action> queue;
    mutable std::mutex queue_lock;
    // The budget of a drain counts from the end of the previous one.
    bool swRunning_ = false;
    std::chrono::steady_clock::time_point swStart_;
    std::deque<Action> snapshot_;
};

} // namespace ActionTimelines
