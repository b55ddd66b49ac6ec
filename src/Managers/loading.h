#pragma once
#include "Engine/Core/Component.h"

#include <string>

// The first scene's router: where an advertising provider exists, the network's consent screen
// comes first until it has been answered once; otherwise (the desktop) straight to the main scene.
class loading : public Engine::Component {
public:
    static constexpr const char* prefs_resultGdpr = "result_gdpr";

    // Set by the template or scene that builds it.
    std::string mainScene = "AppodealDemo";
    std::string consentScene = "GDPR";

    // The scene the first scene hands over to now.
    std::string NextScene() const;

    void Start() override;
};
