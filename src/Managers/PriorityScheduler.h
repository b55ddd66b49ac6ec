#pragma once
#include "Engine/Tasks/BlockingCollection.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Korvane::Managers {

enum class ThreadPriority { AboveNormal, BelowNormal, Lowest };

// A scheduler with its own named background threads, created on the first queued task.
// Tasks queued here always run on one of its threads, first in first out.
class PriorityScheduler {
public:
    using Task = std::function<void()>;

    static PriorityScheduler& AboveNormal();
    static PriorityScheduler& BelowNormal();
    static PriorityScheduler& Lowest();

    explicit PriorityScheduler(ThreadPriority priority);
    PriorityScheduler(const PriorityScheduler&) = delete;
    PriorityScheduler& operator=(const PriorityScheduler&) = delete;

    void QueueTask(Task task);
    // Queues the task only if that takes no waiting (the scheduler's threads may hold its lock while
    // they are not running); false, and the task untouched, otherwise.
    bool TryQueueTask(Task& task);
    bool TryExecuteTaskInline(const Task&) const { return false; }
    std::deque<Task> GetScheduledTasks() const { return _tasks.Snapshot(); }
    int MaximumConcurrencyLevel() const { return _maximumConcurrencyLevel; }
    ThreadPriority Priority() const { return _priority; }
    bool HasThreads() const;

    // The full name of the calling scheduler thread ("PriorityScheduler: 0"), empty elsewhere.
    // The system thread name is cut to the 15 characters Linux allows.
    static const std::string& CurrentThreadName();

private:
    void StartThreads(); // on the first task
    void Worker(int index);

    Engine::BlockingCollection<Task> _tasks;
    std::vector<std::thread::id> _threads;
    mutable std::mutex threadsLock_;
    ThreadPriority _priority;
    int _maximumConcurrencyLevel;
};

} // namespace Korvane::Managers
