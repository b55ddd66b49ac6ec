#pragma once
#include <functional>
#include <string>

namespace Engine {

// One saved game of the game service, as an open call found it.
struct SavedGame {
    std::string name;
    bool exists = false; // false: nothing was ever committed under this name
};

// The game service's sign-in and saved games as the game uses them. Every callback runs on the
// main thread, possibly before the call returns.
class ISavedGamesProvider {
public:
    virtual ~ISavedGamesProvider() = default;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void Open(const std::string& name, std::function<void(bool success, const SavedGame&)> done) = 0;
    virtual void Read(const SavedGame& game, std::function<void(bool success, const std::string& bytes)> done) = 0;
    virtual void Commit(const SavedGame& game, const std::string& bytes, std::function<void(bool success)> done) = 0;
    // A test of whether the service can be reached, made on the main thread. The test itself may
    // block for a while (a network folder, a web request): run it on another thread.
    virtual std::function<bool()> ReachabilityProbe() const = 0;
};

class SavedGames {
public:
    static ISavedGamesProvider* Provider() { return provider_; }
    // Not owned; the platform layer (or a test) keeps it alive while set.
    static void SetProvider(ISavedGamesProvider* provider) { provider_ = provider; }

private:
    static inline ISavedGamesProvider* provider_ = nullptr;
};

} // namespace Engine
