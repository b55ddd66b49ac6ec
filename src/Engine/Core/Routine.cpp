/*
 * Turns each co_await in a routine into a note in its promise: the kind of wait, plus a deadline
 * or child id. Every overload returns suspend_always, so the routine stops there until its handle
 * is resumed.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <stdexcept>

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the failure is logged as the engine logs any other.
    try {
        // Rethrows the exception in flight so that the handlers can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::GameTime;
    // The deadline is absolute: waiting 2.5 seconds at time 10 stores 12.5. The realtime overload
    // uses the unscaled clock, so the two values must not be compared.
    until = Time::time() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealTime;
    until = Time::unscaledTime() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = Wait::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine childRoutine) {
    // The child is moved into World, and only its id stays here.
    child = World::Get().StartChildRoutine(std::move(childRoutine));
    wait = Wait::Child;
    return {};
}

} // namespace Engine
