/*
 * Looks up the level's radio anew each frame and copies its state into the next-track strip and
 * the notice box. The way to it runs through the module, the level logic and the level state, and
 * a gap anywhere in that chain hides both pieces.
 */
#include "UI/Modules/SplineCarModules/RadioUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/Radio.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

// Runs each frame, so the object is touched only when its state differs from the wanted one.
void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* g = go.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* t = label.get(); t && t->text != text) t->text = std::move(text);
}

} // namespace

Logic::Radio* RadioUI::LevelRadio() const {
    const Logic::MusicalLevelLogic* logic = module ? module->LevelLogic() : nullptr;
    const Logic::MusicalLevelState* state = logic ? logic->State() : nullptr;
    return state ? state->GetComponent<Logic::Radio>() : nullptr;
}

void RadioUI::GoOn() {
    if (Logic::Radio* radio = LevelRadio()) radio->GoOn();
}

void RadioUI::Update() {
    const Logic::Radio* radio = LevelRadio();
    const EndScreenUI* endScreen = module ? module->EndScreenUIObj() : nullptr;
    // True only with a radio, which is why the line below uses the pointer without testing it.
    const bool ended = radio && endScreen && endScreen->EndScreenIsShown() && radio->HasNext();
    Show(nextStrip, ended);
    if (ended) SetText(nextLine, radio->EndScreenLine());
    const std::string notice = radio ? radio->Notice() : std::string();
    Show(noticeBox, !notice.empty());
    if (!notice.empty()) SetText(noticeLine, notice);
}

} // namespace Korvane::UI::Modules::SplineCarModules
