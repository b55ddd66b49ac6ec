#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
namespace UIUtils {
class CanvasGroupASetterCurve;
}

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The end screen: fades in when the judge declares the outro, shows the stars, score, combo and
// total, and pays the total into the player's coins, once.
class EndScreenUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SplineCarUIModule> module;
    Engine::Ref<UIUtils::CanvasGroupASetterCurve> groupAlphaSetter;
    Engine::Ref<Engine::Text> trackInfoLabel;
    std::vector<Engine::Ref<Engine::GameObject>> stars;
    Engine::Ref<Engine::Text> beatsCountValue;
    Engine::Ref<Engine::Text> comboValue;
    Engine::Ref<Engine::Text> scoresValue;
    Engine::Ref<Engine::GameObject> statsGo;
    Engine::Ref<Engine::Text> saveFailedLabel; // shown when the paid coins could not be stored
    Engine::Ref<Engine::Text> newBestLabel;    // shown when the race beat the track's best score

    // False once paying the coins could not be written to the save.
    bool CoinsSaved() const { return coinsSaved_; }

    bool EndScreenIsShown() const { return endScreenIsShown; }
    void ShowEndScreen();
    void Restart();
    void GoToMenu();

    void Start() override;
    void Update() override;

private:
    bool endScreenIsShown = false;
    bool coinsSaved_ = true;
};

} // namespace Korvane::UI::Modules::SplineCarModules
