/*
 * Runs queued tasks on detached threads, with a separate set for each scheduler. QueueTask and
 * TryQueueTask put a task into the blocking collection and call StartThreads, which creates the
 * set the first time and does nothing later. Each Worker then takes tasks until the collection
 * hands back none.
 */
#include "Managers/PriorityScheduler.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Korvane::Managers {
namespace {
thread_local std::string currentName;

int NiceValue(ThreadPriority p) {
    switch (p) {
    case ThreadPriority::AboveNormal: return -5; // needs privileges; quietly stays normal otherwise
    case ThreadPriority::BelowNormal: return 5;
    case ThreadPriority::Lowest: return 19;
    }
    return 0;
}
} // namespace

PriorityScheduler& PriorityScheduler::AboveNormal() {
    static Engine::Immortal<PriorityScheduler> s(ThreadPriority::AboveNormal);
    return s.get();
}
PriorityScheduler& PriorityScheduler::BelowNormal() {
    static Engine::Immortal<PriorityScheduler> s(ThreadPriority::BelowNormal);
    return s.get();
}
PriorityScheduler& PriorityScheduler::Lowest() {
    static Engine::Immortal<PriorityScheduler> s(ThreadPriority::Lowest);
    return s.get();
}

// hardware_concurrency may return 0 when the count is unknown, hence the minimum of one thread.
PriorityScheduler::PriorityScheduler(ThreadPriority priority)
    : _priority(priority),
      _maximumConcurrencyLevel(std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {}

const std::string& PriorityScheduler::CurrentThreadName() { return currentName; }

bool PriorityScheduler::HasThreads() const {
    std::lock_guard lock(threadsLock_);
    return !_threads.empty();
}

void PriorityScheduler::QueueTask(Task task) {
    _tasks.Add(std::move(task));
    StartThreads();
}

bool PriorityScheduler::TryQueueTask(Task& task) {
    if (!_tasks.TryAdd(task)) return false;
    StartThreads();
    return true;
}

void PriorityScheduler::StartThreads() {
    std::lock_guard lock(threadsLock_);
    // Checked under the lock, so two first tasks queued at once still start only one set.
    if (!_threads.empty()) return;
    for (int i = 0; i < _maximumConcurrencyLevel; ++i) {
        // The threads go on using this object after the call returns, so it must outlive them.
        std::thread t([this, i] { Worker(i); });
        _threads.push_back(t.get_id());
        t.detach(); // background threads: they never keep the process alive
    }
}

void PriorityScheduler::Worker(int index) {
    currentName = "PriorityScheduler: " + std::to_string(index);
    // The cut leaves "PrioritySchedul" for each worker, without its index; currentName keeps the
    // full name for the log.
    pthread_setname_np(pthread_self(), currentName.substr(0, 15).c_str());
    // On Linux, passing a thread id changes the nice value of that thread alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), NiceValue(_priority));
    while (auto task = _tasks.Take()) {
        // A task that throws a standard exception is logged, and the worker goes on to the next
        // one.
        try {
            (*task)();
        } catch (const std::exception& e) {
            Engine::Log::Error(currentName + " task failed: " + e.what());
        }
    }
}

} // namespace Korvane::Managers
