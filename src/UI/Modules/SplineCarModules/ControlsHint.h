#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The controls, told to a new player in their first races: a line at the bottom that fades in
// when the race starts and out after a while or as soon as the car is steered. Once the player has
// steered it is never shown again.
class ControlsHint : public Engine::Component {
public:
    static constexpr const char* prefs_controlsHintDone = "ControlsHintDone";

    // Template values.
    Engine::Ref<SplineCarUIModule> module;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Text> label;
    float showSeconds = 9.0f; // of race time before it fades by itself
    float fadeSpeed = 2.5f;

    // The string-table key of the words for the steering the player has chosen.
    static std::string HintFor(const std::string& control);

    void Start() override;
    void Update() override;

private:
    void Done();

    float elapsed_ = 0;
    float startTarget_ = 0;
    bool shown_ = false;
};

} // namespace Korvane::UI::Modules::SplineCarModules
