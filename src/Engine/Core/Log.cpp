/*
 * Formats log messages for stderr and hands them to registered listeners. One mutex guards the
 * listener list, the id counter and the echo flag. Write prints and copies the list under the
 * lock, then calls the copies after releasing it.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so logging works even during the start-up of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // The view need not end in a null character, which the %s below requires.
    std::string text(message);
    // Being a copy, this list can still deliver the current message to a listener removed
    // meanwhile by another thread.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), text.c_str());
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    // Listeners run outside the lock so they may log themselves.
    for (auto& l : listeners) l(level, text);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An id that is not in the list changes nothing.
    std::erase_if(s.listeners, [id](auto& e) { return e.first == id; });
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

} // namespace Engine
