#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Korvane::UI {

class StartMenuUIModule;

// A plain list of the catalogue's first tracks on the device-track panel, one button a track,
// until the full track screen takes the panel over.
class SimpleTrackList : public Engine::Component {
public:
    // Set by the template or scene that builds it: the rows, each a button with its caption.
    Engine::Ref<StartMenuUIModule> uiModule;
    std::vector<Engine::Ref<Engine::Button>> rows;
    std::vector<Engine::Ref<Engine::Text>> captions;
    Engine::Ref<Engine::Text> emptyLabel;

    void Start() override;
    void Update() override;

private:
    void Fill();
    std::size_t shownCount_ = static_cast<std::size_t>(-1);
};

} // namespace Korvane::UI
