/*
 * Feeds the heads-up display from the level, the music player and the judge. Start copies the
 * track info once and hides what the mode does not use; Update then redraws the progress bar and
 * the score and combo labels each frame. The bar and the labels have separate sources, so either
 * works while the other is absent.
 */
#include "UI/Modules/SplineCarModules/MainUI.h"

#include "Characters/SplineCar.h"
#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "SoundUtils/AudioPlayer.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <algorithm>
#include <string>

namespace Korvane::UI::Modules::SplineCarModules {

using Constants::CommonConstants;

// In cinematic mode the object switches itself off, but the rest of this method still runs and
// fills the captions. Without a level state the caption comes from a default track info.
void MainUI::Start() {
    const Logic::MusicalLevelLogic* logic = module ? module->LevelLogic() : nullptr;
    const std::string mode = logic ? logic->GameMode() : std::string();
    if (mode == CommonConstants::levelArgs_mode_cinematic) gameObject().SetActive(false);
    if (logic && logic->State()) trackInfo = logic->State()->trackInfo;
    const std::string caption = trackInfo.Caption();
    if (Engine::Text* label = whiteInfoLabel.get()) label->text = caption;
    if (Engine::Text* label = blackInfoLabel.get()) label->text = caption;
    if (mode == CommonConstants::levelArgs_mode_free) {
        if (Engine::GameObject* go = scoresGo.get()) go->SetActive(false);
        if (Engine::GameObject* go = comboGo.get()) go->SetActive(false);
    }
}

void MainUI::Update() {
    const Characters::SplineCar* car = module ? module->SplineCarObj() : nullptr;
    const SoundUtils::AudioPlayer* player = car ? car->audioPlayer.get() : nullptr;
    if (player && progressContainer && whiteProgressImage) {
        // A length of zero would make the division below meaningless, so it gives an empty bar.
        const double len = player->Length_sec();
        // Empty before the music starts, full at its end (and never past it).
        const float share = len > 0 ? static_cast<float>(std::clamp(player->Time_sec_smooth() / len, 0.0, 1.0)) : 0.0f;
        // At 50 seconds of a 200-second track the share is 0.25, which makes the bar 200 wide in
        // an 800-wide container.
        whiteProgressImage->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, share * progressContainer->rect().width());
    }
    const ILevelJudgeView* judge = module ? module->Judge() : nullptr;
    // With no judge the labels keep their last text.
    if (!judge) return;
    if (Engine::Text* label = scoresLabel.get()) label->text = std::to_string(judge->Scores());
    if (Engine::Text* label = comboLabel.get()) label->text = std::to_string(judge->Combo());
}

} // namespace Korvane::UI::Modules::SplineCarModules
