#pragma once
#include "Engine/Core/Component.h"

#include <string>

namespace Korvane::UI {

// The consent screen of the advertising network, shown once before the main scene on platforms
// with adverts: agreeing or refusing records the answer, closing goes on to the main scene.
class AdConsentScreen : public Engine::Component {
public:
    static constexpr const char* prefs_resultGdprSdk = "result_gdpr_sdk";

    // Set by the template or scene that builds it.
    std::string mainScene = "AppodealDemo";

    void Agree() { Answer(1); }
    void Refuse() { Answer(0); }
    void Close();

private:
    static void Answer(int sdkConsent);
    bool closing_ = false;
};

} // namespace Korvane::UI
