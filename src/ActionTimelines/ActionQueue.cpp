/*
 * Collects callables from several threads under a lock and runs them in batches on one.
 * UpdateActionQueue moves the shared queue into snapshot_, runs actions with the lock released, so
 * an action may itself call Add, and puts the remainder back ahead of whatever was added
 * meanwhile. snapshot_ and the stopwatch fields are used without the lock, which is why only one
 * thread may drain.
 */
#include "ActionTimelines/ActionQueue.h"

#include "Engine/Core/Log.h"

#include <exception>

namespace ActionTimelines {

ActionQueue::ActionQueue(int maxExecutionTime_in_ms, int maxElemPerUpdate)
    : maxExecutionTime_in_ms_(maxExecutionTime_in_ms), maxElemPerUpdate_(maxElemPerUpdate) {}

void ActionQueue::Add(Action action) {
    std::lock_guard lock(queue_lock);
    queue.push_back(std::move(action));
}

std::size_t ActionQueue::Count() const {
    std::lock_guard lock(queue_lock);
    return queue.size();
}

// Zero until the first drain has finished, so with a positive time budget that drain is limited by
// count alone.
double ActionQueue::ElapsedMs() const {
    if (!swRunning_) return 0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - swStart_).count();
}

void ActionQueue::UpdateActionQueue() {
    {
        std::lock_guard lock(queue_lock);
        for (auto& a : queue) snapshot_.push_back(std::move(a));
        queue.clear();
    }
    auto runNext = [this] {
        // The action leaves snapshot_ before it runs, so one that throws is dropped and not
        // retried.
        Action action = std::move(snapshot_.front());
        snapshot_.pop_front();
        try {
            action();
            return true;
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Queued action failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("Queued action failed with an unknown error");
        }
        return false;
    };

    int runCount = 0;
    bool ok = true;
    if (!snapshot_.empty() && maxElemPerUpdate_ >= 1) {
        ok = runNext(); // the first action runs whatever the budget shows
        runCount = 1;
    }
    // With a budget of 5 ms and 16 ms gone since the previous drain ended, only the first action
    // above runs.
    while (ok && !snapshot_.empty() && ElapsedMs() < maxExecutionTime_in_ms_ && runCount < maxElemPerUpdate_) {
        ++runCount;
        ok = runNext();
    }
    if (!snapshot_.empty()) {
        std::lock_guard lock(queue_lock);
        queue.insert(queue.begin(), std::make_move_iterator(snapshot_.begin()), std::make_move_iterator(snapshot_.end()));
        snapshot_.clear();
    }
    swStart_ = std::chrono::steady_clock::now();
    swRunning_ = true;
}

} // namespace ActionTimelines
