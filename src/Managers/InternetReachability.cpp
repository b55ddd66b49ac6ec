/*
 * Returns the latest known answer and starts the next test on a detached thread, so the caller
 * does not wait for the network. One record under a mutex holds the answer, the start time and the
 * flag that keeps a second test from starting.
 */
#include "Managers/InternetReachability.h"

#include "Engine/Services/SavedGames.h"
#include "Engine/Services/WebRequest.h"
#include "Engine/Storage/PlayerPrefs.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Answers {
    std::mutex mutex;
    bool running = false;
    bool connected = false;
    Clock::time_point started;
};

// Shared with the test threads, which may outlive a caller that stopped waiting for them.
const std::shared_ptr<Answers>& State() {
    static const auto state = std::make_shared<Answers>();
    return state;
}

std::function<bool()> Probe() {
    if (const Engine::ISavedGamesProvider* service = Engine::SavedGames::Provider()) return service->ReachabilityProbe();
    const std::string host =
        Engine::PlayerPrefs::GetString(InternetReachability::prefs_reachabilityHost, InternetReachability::kDefaultHost);
    return [host] { return Engine::WebRequest::Reachable(host, InternetReachability::kTimeoutMs); };
}

} // namespace

bool InternetReachability::TestConnection() {
    const auto& state = State();
    std::lock_guard lock(state->mutex);
    if (state->running) {
        // A test past 3000 ms already counts as no connection, but it still holds back a new one
        // until it returns.
        if (Clock::now() - state->started > std::chrono::milliseconds(kTimeoutMs)) state->connected = false;
        return state->connected;
    }
    state->running = true;
    state->started = Clock::now();
    // Probe() is evaluated here, on the calling thread; only the function it returns runs on the
    // new one.
    std::thread([state, probe = Probe()] {
        const bool connected = probe();
        // Locked only after the probe, so callers are not held up by it. A true answer after 3500
        // ms is still stored as false.
        std::lock_guard lock(state->mutex);
        const bool inTime = Clock::now() - state->started <= std::chrono::milliseconds(kTimeoutMs);
        state->connected = connected && inTime;
        state->running = false;
    }).detach();
    return state->connected;
}
