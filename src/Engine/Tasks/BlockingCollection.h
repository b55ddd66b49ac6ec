#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <semaphore>

namespace Engine {

// A first-in-first-out queue whose Take waits while it is empty. Adding never waits for a taker:
// takers are woken through a semaphore (a condition variable's signal may wait until earlier
// waiters have run, which a low-priority taker on a busy machine may not do for a long time).
template <class T>
class BlockingCollection {
public:
    void Add(T item) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        available_.release();
    }

    // Adds the item only if the lock is free at once: a caller that must never wait (a frame) tries
    // again later. False, and the item untouched, when the lock was busy.
    bool TryAdd(T& item) {
        {
            std::unique_lock lock(mutex_, std::try_to_lock);
            if (!lock.owns_lock()) return false;
            items_.push_back(std::move(item));
        }
        available_.release();
        return true;
    }

    // Waits for the next item; returns nothing once the collection is closed and drained.
    std::optional<T> Take() {
        available_.acquire();
        std::lock_guard lock(mutex_);
        if (items_.empty()) {
            available_.release(); // closed: the next taker wakes too
            return std::nullopt;
        }
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    void Close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        available_.release();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    // A copy of the pending items, oldest first.
    std::deque<T> Snapshot() const {
        std::lock_guard lock(mutex_);
        return items_;
    }

private:
    mutable std::mutex mutex_;
    std::counting_semaphore<> available_{0}; // one release per item, plus the closing one
    std::deque<T> items_;
    bool closed_ = false;
};

} // namespace Engine
