/*
 * Waits frame by frame until the menu logic exists and has its state, then starts the chosen level
 * and destroys itself, so the choice is made once. With a radio set it also waits for the music
 * scan, and ChooseRadio puts the first track of a shuffled plan into the choice. A radio without
 * tracks ends the component too, without starting a level.
 */
#include "Logic/ScriptedLevelStart.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Logic/MenuNotice.h"
#include "Logic/RadioPlaylist.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "PlayerInfo/PlayerStorage.h"
#include "SoundUtils/TrackFinder.h"

namespace Korvane::Logic {

bool ScriptedLevelStart::ChooseRadio() {
    const auto tracks = radio->Tracks(SoundUtils::TrackFinder::TracksData(), PlayerInfo::PlayerStorage::CurrData().favTracks);
    if (tracks.empty()) {
        Engine::Log::Error(Engine::Localization::FallbackText(radio->NothingToPlay()));
        MenuNotice::Post(radio->NothingToPlay());
        return false;
    }
    choice.radio = RadioPlan::Shuffled(tracks, radioCount);
    // Next has a value here, because the plan was built from a list just found not empty. Taking
    // it advances the plan, so the radio goes on with the second track.
    choice.track = *choice.radio->playlist.Next();
    Engine::Log::Info("Radio of " + std::to_string(tracks.size()) + " tracks");
    return true;
}

void ScriptedLevelStart::Update() {
    auto* logic = Engine::FindObjectOfType<StartMenuLogic>();
    // Without its state the menu logic could only log an error when asked to start the level.
    if (!logic || !logic->state) return;
    if (radio) {
        if (SoundUtils::TrackFinder::Scanning()) return; // the whole list first
        if (!ChooseRadio()) {
            Engine::Destroy(*this);
            return;
        }
    }
    Engine::Log::Info("Choosing " + choice.levelState.name + ", track " + choice.track.path + ", mode " + choice.mode);
    StartChosenLevel(*logic, choice);
    Engine::Destroy(*this);
}

} // namespace Korvane::Logic
