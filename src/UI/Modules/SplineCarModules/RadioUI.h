#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
namespace Korvane::Logic {
class Radio;
}

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The radio's part of the level interface: on the end screen the next track with its countdown and a
// Next button, and over the race the message of a track that was skipped. Hidden without a radio.
class RadioUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SplineCarUIModule> module;
    Engine::Ref<Engine::GameObject> nextStrip; // inside the end screen
    Engine::Ref<Engine::Text> nextLine;
    Engine::Ref<Engine::GameObject> noticeBox;
    Engine::Ref<Engine::Text> noticeLine;

    // The Next button: the next track without waiting for the countdown.
    void GoOn();

    void Update() override;

private:
    Logic::Radio* LevelRadio() const;
};

} // namespace Korvane::UI::Modules::SplineCarModules
