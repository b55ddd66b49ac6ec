#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

#include <string>

namespace Korvane::Managers {

// Signs in to the game service shortly after the start of the run.
class GPGManager : public Engine::Component {
public:
    // Raised with the sign-in result each time an attempt completes.
    static inline Engine::Event<bool> OnAuth;

    // True once a sign-in attempt has completed, whatever its result.
    static bool IsAuthenticated() { return isAuthenticated_; }
    // Signed in to a service that answers now (false after a folder failed and signed out).
    static bool IsSignedIn();
    // One sign-in attempt now (the settings call it again when the saved-games folder changes).
    static void SignIn();
    // Back to the state of a new run (tests).
    static void Reset() { isAuthenticated_ = false; }

    void Start() override;

private:
    Engine::Routine SignInSequence();

    static inline bool isAuthenticated_ = false;
};

} // namespace Korvane::Managers
