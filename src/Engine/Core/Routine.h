#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

// Waits a routine can co_await.
struct WaitForSeconds { double seconds; };          // scaled game time
struct WaitForSecondsRealtime { double seconds; };  // unscaled time
struct WaitForEndOfFrame {};                        // after rendering, this frame
struct NextFrame {};                                // the routine phase of the next frame

// A routine (coroutine) run by a component: `Engine::Routine Fade() { co_await WaitForSeconds{1}; ... }`
// started with Component::StartCoroutine. It runs synchronously up to its first wait.
// Awaiting another Routine starts it and resumes once it has finished.
class Routine {
public:
    enum class Wait { None, NextFrame, GameTime, RealTime, EndOfFrame, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        int child = 0; // id of the awaited child routine
        int ownerSlot = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

} // namespace Engine
