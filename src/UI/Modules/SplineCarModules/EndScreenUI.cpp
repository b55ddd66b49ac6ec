/*
 * Brings the end screen up and settles the run. Update asks the judge each frame until the outro,
 * then ShowEndScreen fades the group in, writes the track caption and, in modes that show stats,
 * lights the stars and fills the numbers. After that the recorder closes the race, and only a run
 * that is not a replay goes on to pay coins, save, sync and report achievements. The
 * endScreenIsShown flag is what keeps all this to a single pass.
 */
#include "UI/Modules/SplineCarModules/EndScreenUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/RaceRecorder.h"
#include "Managers/AchievementsManager.h"
#include "Managers/GPGAutoCloudSaving.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"
#include "UI/Modules/SplineCarModules/LevelCommands.h"
#include "UI/Modules/SplineCarModules/RecordTexts.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"
#include "UIUtils/CanvasGroupASetterCurve.h"

#include <algorithm>
#include <string>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

// A missing logic is compared as an empty mode name. The result also decides whether a run reaches
// the payment, not just whether numbers are drawn.
bool ShowsStats(const Logic::MusicalLevelLogic* logic) {
    const std::string mode = logic ? logic->GameMode() : std::string();
    return mode != Constants::CommonConstants::levelArgs_mode_free && mode != Constants::CommonConstants::levelArgs_mode_cinematic;
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* t = label.get()) t->text = std::move(text);
}

} // namespace

void EndScreenUI::Start() {
    if (!ShowsStats(module ? module->LevelLogic() : nullptr))
        if (Engine::GameObject* go = statsGo.get()) go->SetActive(false);
}

// Polling stops once the screen is shown. Until the module and its judge exist, the check is
// simply repeated next frame.
void EndScreenUI::Update() {
    if (endScreenIsShown || !module) return;
    if (const ILevelJudgeView* judge = module->Judge(); judge && judge->IsOutro()) ShowEndScreen();
}

void EndScreenUI::ShowEndScreen() {
    if (endScreenIsShown) return; // the coins are paid once per run
    if (UIUtils::CanvasGroupASetterCurve* fader = groupAlphaSetter.get()) {
        fader->gameObject().SetActive(true);
        fader->ToMinNow();
        fader->SetState(true);
    }
    // Set before the early returns below, so a run without stats or without a judge also counts as
    // shown and Update does not enter again.
    endScreenIsShown = true;
    const Logic::MusicalLevelLogic* logic = module ? module->LevelLogic() : nullptr;
    if (logic && logic->State()) SetText(trackInfoLabel, logic->State()->trackInfo.Caption());
    const ILevelJudgeView* judge = module ? module->Judge() : nullptr;
    if (!ShowsStats(logic) || !judge) return;

    // The judge's count is limited to the star objects present: a count of 5 with 3 objects lights
    // 3, and a negative count lights none.
    const int starCount = std::clamp(judge->GetStarsCount(), 0, static_cast<int>(stars.size()));
    for (int i = 0; i < starCount; ++i)
        if (Engine::GameObject* star = stars[static_cast<std::size_t>(i)].get()) star->SetActive(true);
    const int scores = judge->Scores();
    const int combo = judge->Combo();
    // With 120 points, a combo of 15, 50 planned crystals and a cost of 10, the labels read "120 /
    // 500", "15" and "135".
    SetText(beatsCountValue, std::to_string(scores) + " / " + std::to_string(judge->MaxCrystalsCount() * judge->ScoreCost()));
    SetText(comboValue, std::to_string(combo));
    SetText(scoresValue, std::to_string(scores + combo));
    Logic::RaceRecorder* recorder = logic ? logic->Recorder() : nullptr;
    // Finish runs for a replay too, since the replay check comes later. Without a recorder there
    // is no result, and the label stays as it was.
    if (const auto change = recorder ? recorder->Finish() : std::nullopt; change && change->newBest) {
        if (Engine::Text* label = newBestLabel.get()) {
            label->SetPhrase(RecordTexts::NewBest(change->previousBest, change->record.bestScore));
            label->gameObject().SetActive(true);
        }
    }
    // A replay shows its race again; it earns nothing.
    if (recorder && recorder->IsReplay()) return;
    // Widened before the addition, so the sum is made in 64 bits. The coins must be added before
    // SaveLocal for that save to include them.
    PlayerInfo::PlayerStorage::CurrData().AddCoins(std::int64_t(scores) + combo);
    coinsSaved_ = PlayerInfo::PlayerStorage::SaveLocal();
    if (!coinsSaved_) {
        // The coins stay in this run's record; the next successful save stores them.
        if (Engine::Text* t = saveFailedLabel.get()) t->SetPhrase({"end.save_failed"});
        if (Engine::Text* label = saveFailedLabel.get()) label->gameObject().SetActive(true);
    }
    // Reached even when the local save failed.
    Managers::GPGAutoCloudSaving::SyncWithCloud();
    Managers::AchievementsManager::RaceFinished(logic ? logic->LevelTemplateName() : std::string(), judge->GetStarsCount(), combo);
}

void EndScreenUI::Restart() { LevelCommands::Restart(module ? module->LevelLogic() : nullptr); }

void EndScreenUI::GoToMenu() { LevelCommands::GoToMenu(module ? module->LevelLogic() : nullptr); }

} // namespace Korvane::UI::Modules::SplineCarModules
