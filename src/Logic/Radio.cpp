/*
 * Plays a plan's tracks one after another, preparing the next on a worker while the current one is
 * raced. Each Update collects a finished preparation, checks how far the level has come, starts
 * another preparation if one is wanted, and then advances or waits. A track passes from preparing_
 * to next_ and from there, in Advance, to the level state, which restarts with it. Unplayable
 * tracks are dropped with a notice; if a refused level is waiting and nothing more can be started,
 * the radio returns to the menu.
 */
#include "Logic/Radio.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Logic/MenuNotice.h"
#include "Logic/MusicalLevelJudge.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "Managers/MainManager.h"
#include "SoundUtils/FmodManager.h"

#include <cmath>

namespace Korvane::Logic {
namespace {

std::string Quoted(const SoundUtils::AudioTrackInfo& track) { return "\"" + track.title + "\""; }

} // namespace

MusicalLevelState* Radio::State() const { return GetComponent<MusicalLevelState>(); }

// With a trackCount of 3, another may start while tracksStarted_ is below 3; without a trackCount
// only an empty playlist ends the run.
bool Radio::MayStartAnother() const {
    return plan && !plan->playlist.Empty() && (!plan->trackCount || tracksStarted_ < *plan->trackCount);
}

bool Radio::HasNext() const { return MayStartAnother() || next_; }

std::string Radio::EndScreenLine() const {
    if (!HasNext()) return {};
    if (!next_) return Engine::Localization::Get("radio.preparing");
    // Rounded up, so 2.1 seconds left reads as 3. The lower bound holds it at 0 when the countdown
    // has run out.
    const int seconds = std::max(0, static_cast<int>(std::ceil(kEndScreenSeconds - endedFor_)));
    return Engine::Localization::Text({"radio.next_in", {next_->track.Caption(), std::to_string(seconds)}});
}

std::string Radio::Notice() const {
    // Unscaled time, so a notice also runs out while game time is stopped.
    return Engine::Time::unscaledTime() < noticeUntil_ ? Engine::Localization::Text(notice_) : std::string();
}

void Radio::OnDestroy() {
    // A preparation still running finishes on its worker; its result is dropped.
    if (preparing_) Engine::Log::Info("Radio stopped; \"" + preparing_->Track().title + "\" is no longer needed");
}

// The first level's set-up runs behind the loading screen: the worker may start at once.
void Radio::Start() {
    if (MayStartAnother()) PrepareNext();
}

void Radio::Update() {
    if (!plan) return;
    // Collected first, so a track that has just become ready can be used in this same frame.
    CollectPreparation();
    WatchLevel();
    // One preparation at a time, and only once the current level is racing: its set-up comes first.
    if (!preparing_ && !next_ && (levelReady_ || waitingForNext_) && MayStartAnother()) PrepareNext();
    if (waitingForNext_) {
        // Covers the refused level (its set-up hid the loading screen at the end of its frame).
        if (auto* manager = Managers::MainManager::Instance(); manager && manager->loadingScreen &&
                                                                !manager->loadingScreen->activeSelf())
            manager->ShowLoadingScreen();
        // With nothing ready, nothing being prepared and nothing left to start, the wait could not
        // end, so the radio gives up.
        if (next_) Advance();
        else if (!preparing_ && !MayStartAnother()) GiveUp();
        return;
    }
    if (!ended_) return;
    endedFor_ += Engine::Time::deltaTime();
    // goOn_ cuts the countdown short but not the preparation: without next_ the end screen stays,
    // however long it has been up.
    if (next_ && (goOn_ || endedFor_ >= kEndScreenSeconds)) Advance();
}

void Radio::WatchLevel() {
    MusicalLevelState* state = State();
    MusicalLevelLogic* logic = state ? state->GetLevelLogic() : nullptr;
    // After Advance the state still returns the old logic until its scene is gone. Still in its
    // outro, it would set levelReady_ and ended_ again and spoil the flags Advance has just
    // cleared.
    if (logic && logic == leaving_.get()) return;
    if (logic != level_.get()) { // a new level (the next track, or a restart)
        level_ = logic;
        levelReady_ = ended_ = goOn_ = false;
        endedFor_ = 0;
    }
    if (!logic || !logic->Playable()) return;
    // The car's presence marks the set-up as done, which allows the next preparation to start.
    if (!levelReady_ && logic->Character()) {
        levelReady_ = true;
        // Set only by Advance and cleared after the log line, so neither the first level nor a
        // plain restart is timed.
        if (advancedAt_ != std::chrono::steady_clock::time_point{}) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - advancedAt_);
            Engine::Log::Info("Radio: " + Quoted(state->trackInfo) + " set up in " + std::to_string(ms.count()) + " ms");
            advancedAt_ = {};
        }
    }
    const MusicalLevelJudge* judge = logic->Judge();
    if (!ended_ && levelReady_ && judge && judge->IsOutro()) {
        ended_ = true;
        Engine::Log::Info("Radio: " + Quoted(state->trackInfo) + " reached its end screen; " +
                          (!HasNext() ? "it was the last track" : next_ ? "the next track is ready" : "the next track is still being prepared"));
    }
}

void Radio::CollectPreparation() {
    if (!preparing_ || !preparing_->Ready()) return;
    SoundUtils::PreparedTrack prepared = preparing_->Take();
    // Freed before the result is judged, so after an unplayable track Update can start the next
    // preparation in the same frame.
    preparing_.reset();
    if (prepared.Playable()) next_ = std::move(prepared);
    else Skip(prepared.track, prepared.failure);
}

void Radio::PrepareNext() {
    if (std::optional<SoundUtils::AudioTrackInfo> track = plan->playlist.Next())
        preparing_ = std::make_unique<SoundUtils::TrackPreparation>(std::move(*track));
}

// Fits the reason into the notice's sentence: "Cannot be read. " becomes "cannot be read". Only A
// to Z are lowered; other first characters stay as they are. The track is then dropped from the
// playlist by its path.
void Radio::Skip(const SoundUtils::AudioTrackInfo& track, std::string why) {
    while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
    if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] - 'A' + 'a'); // mid-sentence
    notice_ = {"radio.skipping", {track.title, why}};
    noticeUntil_ = Engine::Time::unscaledTime() + kNoticeSeconds;
    Engine::Log::Warning("Radio: " + Engine::Localization::FallbackText(notice_));
    plan->playlist.Drop(track.path);
}

void Radio::TrackRefused(const Engine::Phrase& why) {
    MusicalLevelState* state = State();
    if (!state) return;
    Skip(state->trackInfo, Engine::Localization::Text(why));
    // With a trackCount of 3 and the third track refused, the count goes back to 2, so a
    // replacement may start.
    --tracksStarted_; // a refused track is not raced
    // A refused level never becomes ready, so this flag is what lets Update prepare and start
    // another track.
    waitingForNext_ = true;
}

// Needs next_ to be set, which both calls in Update check. It is emptied before anything can fail,
// so after a skip Update is free to prepare another track.
void Radio::Advance() {
    SoundUtils::PreparedTrack prepared = std::move(*next_);
    next_.reset();
    Engine::Audio::Sound sound;
    // Without an FMOD system the sound stays empty and the track is skipped below.
    if (SoundUtils::FmodManager::fmodSystem) sound = SoundUtils::FmodManager::fmodSystem->CreateSound(prepared.audio);
    MusicalLevelState* state = State();
    if (!sound || !state) {
        Skip(prepared.track, "the sound could not be created");
        return;
    }
    waitingForNext_ = false;
    ++tracksStarted_;
    advancedAt_ = std::chrono::steady_clock::now();
    // Remembered before PlayNext starts the restart, so WatchLevel can ignore the old level while
    // it unloads.
    leaving_ = level_;
    levelReady_ = ended_ = false; // the next preparation waits for the new level's set-up
    Engine::Log::Info("Radio: track " + std::to_string(tracksStarted_) + ", " + Quoted(prepared.track));
    // The sound belongs to the state from here on; the state releases it.
    state->PlayNext(sound, std::move(prepared.track), std::move(prepared.analysis));
}

void Radio::GiveUp() {
    const Engine::Phrase message{"radio.none_playable"};
    Engine::Log::Error("Radio: " + Engine::Localization::FallbackText(message));
    // Posted before leaving, so the message is waiting when the menu opens.
    MenuNotice::Post(message);
    waitingForNext_ = false;
    // Without a plan Update returns at once, so nothing more is prepared while the level is being
    // left.
    plan.reset();
    MusicalLevelState* state = State();
    // The level logic leads the way out when there is one; if no level is connected, the state
    // goes to the menu itself.
    if (MusicalLevelLogic* logic = state ? state->GetLevelLogic() : nullptr) logic->GoToMenu();
    else if (state) state->GoToMenu();
}

} // namespace Korvane::Logic
