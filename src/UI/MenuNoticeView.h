#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Text;
}
namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// Shows the message the menu was left for (a track that could not be played, say) when the menu
// opens, then fades it out after `showSeconds`.
class MenuNoticeView : public Engine::Component {
public:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<UIUtils::CanvasGroupASetter> fader;
    float showSeconds = 7.0f;

    void Start() override;

private:
    Engine::Routine FadeOutLater();
};

} // namespace Korvane::UI
