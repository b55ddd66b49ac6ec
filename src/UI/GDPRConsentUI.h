#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// The menu's question about personalised adverts, asked once where adverts exist.
class GDPRConsentUI : public Engine::Component {
public:
    static constexpr const char* prefs_gdprConsent = "GDPR_Consent";

    // Set by the template or scene that builds it: the dialog's fading window.
    Engine::Ref<UIUtils::CanvasGroupASetter> window;

    // 1 agrees, 0 refuses.
    void SetConsent(int state);

    void Start() override;

private:
    Engine::Routine HideLater();
};

} // namespace Korvane::UI
