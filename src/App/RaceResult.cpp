/*
 * Follows a race frame by frame and turns its end into JSON and an exit code. Update first looks
 * for the level's car and hooks its detector to count pillars, then waits for the end screen, then
 * builds, prints and stores the result. A radio run goes back to the first stage through
 * WaitForNextLevel while races remain; otherwise the component destroys itself and quits the
 * application. logic_ ties the stages together, as the result, the replay check and the search for
 * the next level all read it.
 */
#include "App/RaceResult.h"

#include "Characters/SplineRacer.h"
#include "Engine/App/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/AtomicFile.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "LevelModules/TrackContentDetector.h"
#include "Logic/MusicalLevelJudge.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/RaceRecorder.h"
#include "Logic/Radio.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"

#include <cstdio>

namespace Korvane::App {
namespace {

// The values are passed by position, so their order has to follow RunResult's own: score, combo,
// stars, crystals, maximum crystals.
PlayerInfo::RunResult JudgedResult(const Logic::MusicalLevelJudge& judge) {
    return {judge.Scores(), judge.Combo(), judge.GetStarsCount(), judge.CrystalsCount(), judge.MaxCrystalsCount()};
}

// Uses the same key names as Result, so the "recorded" object can be compared key by key with the
// race around it.
nlohmann::ordered_json JsonOf(const PlayerInfo::RunResult& r) {
    return {{"stars", r.stars}, {"scores", r.score}, {"combo", r.combo}, {"crystals_collected", r.crystals},
            {"max_crystals", r.maxCrystals}};
}

} // namespace

void RaceResult::Start() { started_ = std::chrono::steady_clock::now(); }

bool RaceResult::Complete() const {
    // A run without races has a single race, and done_ is set even when its result could not be
    // written.
    if (!races) return done_;
    return *races == 0 ? !radioResults_.empty() : static_cast<int>(radioResults_.size()) >= *races;
}

// Keeps logic_ on purpose: Update compares the level it finds with it, so the finished level is
// not picked up a second time. coinsBefore_ needs no reset because it is read again when the next
// level is found.
void RaceResult::WaitForNextLevel() {
    levelSeen_ = false;
    endScreen_ = {};
    detector_ = {};
    pillarsHit_ = 0;
    started_ = std::chrono::steady_clock::now();
}

void RaceResult::Update() {
    if (!levelSeen_) {
        // The level's car: the menu's gallery cars carry detectors too.
        auto* logic = Engine::FindObjectOfType<Logic::MusicalLevelLogic>();
        if (logic && logic == logic_.get()) return; // the level just written, on its way out
        Characters::SplineRacer* car = logic ? logic->Character() : nullptr;
        auto* detector = car ? car->ContentDetector() : nullptr;
        // levelSeen_ is still false here, so the search runs again next frame until level, car and
        // detector all exist.
        if (!detector) return;
        levelSeen_ = true;
        logic_ = logic;
        // Read when the level is found, ahead of the end screen's payout, so that coins_before and
        // coins_after show what the race earned.
        coinsBefore_ = PlayerInfo::PlayerStorage::CurrData().coins;
        detector_ = detector;
        Engine::Ref<RaceResult> self(this);
        Engine::Ref<LevelModules::TrackContentDetector> watched(detector);
        // Nothing here unsubscribes the handler, so it checks on each call that this component
        // still exists and that detector_ is the one it was made for. A late hit in a finished
        // radio level therefore cannot raise the next level's count.
        detector->OnDetectEvent.Subscribe([self, watched](LevelModules::LevelContents::LevelContentObj& obj) {
            auto* s = self.get();
            if (s && s->detector_.get() == watched.get() && dynamic_cast<LevelModules::LevelContents::Pillar*>(&obj))
                ++s->pillarsHit_;
        });
    }
    if (!endScreen_) endScreen_ = Engine::FindObjectOfType<UI::Modules::SplineCarModules::EndScreenUI>();
    auto* endScreen = endScreen_.get();
    if (!endScreen || !endScreen->EndScreenIsShown()) return;
    const bool coinsSaved = endScreen->CoinsSaved();
    // Unsaved coins do not stop the result from being written, but they end a radio and make the
    // exit code 1.
    if (!coinsSaved) Engine::Log::Error("The race's coins could not be saved");
    bool written = false;
    try {
        const nlohmann::ordered_json result = Result(coinsSaved);
        // Added before the write because the file is rewritten with the whole array: after the
        // second race it holds two results, not just the latest.
        if (races) radioResults_.push_back(result);
        written = Write(result, races ? radioResults_ : result);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The race result cannot be written: ") + e.what());
    }
    // Done once whatever happens: a result that cannot be written must end the run, not repeat.
    const bool more = races && written && coinsSaved && !Complete();
    // A failed write or unsaved coins ends a radio early. With races at 3, the first two results
    // come through here and the third goes on to the exit.
    if (more) {
        WaitForNextLevel();
        return;
    }
    done_ = true;
    Engine::Destroy(*this);
    // Evaluated before the exit code is put together, so a mismatch is reported on stderr even
    // when the write has already failed.
    const bool matches = MatchesReplay();
    Engine::Application::Quit(written && coinsSaved && matches ? 0 : 1);
}

// A run that replays nothing counts as a match. A replay whose level or judge is gone does not,
// and is reported as "no result".
bool RaceResult::MatchesReplay() const {
    const PlayerInfo::RunRecording* replay = Logic::RaceRecorder::Replay();
    if (!replay) return true;
    const Logic::MusicalLevelLogic* logic = logic_.get();
    const Logic::MusicalLevelJudge* judge = logic ? logic->Judge() : nullptr;
    if (judge && JudgedResult(*judge) == replay->result) return true;
    const std::string got = judge ? JsonOf(JudgedResult(*judge)).dump() : "no result";
    std::fprintf(stderr, "korvane: the replay ended on %s, not on the recorded %s\n", got.c_str(),
                 JsonOf(replay->result).dump().c_str());
    return false;
}

nlohmann::ordered_json RaceResult::Result(bool coinsSaved) const {
    auto* logic = logic_.get();
    auto* judge = logic ? logic->Judge() : nullptr;
    auto* state = logic ? logic->State() : nullptr;
    // Counts from Start, or from WaitForNextLevel for a later radio race, so the time spent
    // loading the level is included.
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    nlohmann::ordered_json j;
    j["level"] = level;
    j["mode"] = logic ? logic->GameMode() : "";
    j["track"] = state ? state->trackInfo.path : "";
    j["stars"] = judge ? judge->GetStarsCount() : 0;
    j["scores"] = judge ? judge->Scores() : 0;
    j["combo"] = judge ? judge->Combo() : 0;
    j["crystals_collected"] = judge ? judge->CrystalsCount() : 0;
    j["max_crystals"] = judge ? judge->MaxCrystalsCount() : 0;
    j["pillars_hit"] = pillarsHit_;
    j["coins_before"] = coinsBefore_;
    j["coins_after"] = PlayerInfo::PlayerStorage::CurrData().coins;
    j["coins_saved"] = coinsSaved;
    // Frames and game seconds are the engine's own counters, which WaitForNextLevel does not
    // reset, unlike the start of wall_ms.
    j["frames"] = Engine::Time::frameCount();
    j["game_seconds"] = Engine::Time::time();
    j["wall_ms"] = static_cast<long long>(wallMs);
    // The "record" key is left out when there is no recorder or it reports no change, so readers
    // must treat it as optional.
    if (const Logic::RaceRecorder* recorder = logic ? logic->Recorder() : nullptr; recorder && recorder->Change()) {
        const PlayerInfo::RecordChange& change = *recorder->Change();
        j["record"] = {{"new_best", change.newBest},
                       {"previous_best", change.previousBest ? nlohmann::ordered_json(*change.previousBest) : nullptr},
                       {"best_score", change.record.bestScore},
                       {"plays", change.record.plays}};
    }
    if (const PlayerInfo::RunRecording* replay = Logic::RaceRecorder::Replay()) {
        j["recorded"] = JsonOf(replay->result);
        j["matches_recording"] = judge && JudgedResult(*judge) == replay->result;
    }
    // Without a radio the key is missing; with a radio that has no next track it is null, which is
    // different from false, a next track that is not ready.
    if (const Logic::Radio* radio = state ? state->GetComponent<Logic::Radio>() : nullptr) {
        // Whether the next track was decoded and analysed before this race ended.
        j["next_track_ready"] = radio->HasNext() ? nlohmann::ordered_json(radio->NextReady()) : nlohmann::ordered_json();
    }
    return j;
}

bool RaceResult::Write(const nlohmann::ordered_json& result, const nlohmann::ordered_json& written) const {
    // A track name that is not UTF-8 is written with replacement characters.
    auto dump = [](const nlohmann::ordered_json& j) {
        // The replace handler matters: dump's default is strict and would throw on invalid UTF-8,
        // losing the result.
        return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    };
    const std::string text = dump(result);
    std::fputs(text.c_str(), stdout);
    // Flushed so that a program reading the output gets each radio race as it ends. This happens
    // before the file is written, so the result is printed even if that fails.
    std::fflush(stdout);
    // Equal addresses mean a single race, whose text is already made. A radio passes its array as
    // the second argument, and that has to be dumped separately.
    if (!Engine::WriteFileAtomically(path, &result == &written ? text : dump(written))) return false;
    Engine::Log::Info("Race result written to " + path);
    return true;
}

} // namespace Korvane::App
