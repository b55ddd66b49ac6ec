#include "Managers/GPGManager.h"

#include "Engine/Services/SavedGames.h"

namespace Korvane::Managers {

bool GPGManager::IsSignedIn() {
    const Engine::ISavedGamesProvider* service = Engine::SavedGames::Provider();
    return service && service->IsSignedIn();
}

void GPGManager::SignIn() {
    auto done = [](bool success) {
        isAuthenticated_ = true;
        OnAuth.Invoke(success);
    };
    if (Engine::ISavedGamesProvider* service = Engine::SavedGames::Provider()) service->SignIn(done);
    else done(false);
}

void GPGManager::Start() { StartCoroutine(SignInSequence()); }

Engine::Routine GPGManager::SignInSequence() {
    // Half a second for the service's client to come up, half a second more before signing in.
    co_await Engine::WaitForSecondsRealtime{1.0};
    SignIn();
}

} // namespace Korvane::Managers
