#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"
#include "Logic/RadioPlaylist.h"
#include "SoundUtils/TrackPreparation.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Logic {

class MusicalLevelLogic;
class MusicalLevelState;

// Tracks back to back in one level state: while a track is raced the next one is decoded and
// analysed in the background; a while after the end screen (or when the player goes on) the same
// level starts again with it. Tracks that cannot be played are skipped with a message; with none
// left the player goes back to the menu. Lives beside the level state, which it drives.
class Radio : public Engine::Component {
public:
    static constexpr double kEndScreenSeconds = 6.0; // of game time: a pause holds the countdown
    static constexpr double kNoticeSeconds = 6.0;

    std::shared_ptr<RadioPlan> plan; // set when the level state is entered

    // The end screen's Next (or Enter): the next track as soon as it is ready.
    void GoOn() { goOn_ = true; }
    // The level could not be set up from its track.
    void TrackRefused(const Engine::Phrase& why);

    // The current track reached its end screen and another one follows.
    bool HasNext() const;
    bool NextReady() const { return next_.has_value(); }
    // What the end screen says of the next track ("Next: Title in 4 s").
    std::string EndScreenLine() const;
    // A message for the player (a skipped track), empty when there is none to show.
    std::string Notice() const;
    int TracksStarted() const { return tracksStarted_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MusicalLevelState* State() const;
    bool MayStartAnother() const;
    void WatchLevel();
    void CollectPreparation();
    void PrepareNext();
    void Skip(const SoundUtils::AudioTrackInfo& track, std::string why);
    void Advance();
    void GiveUp();

    std::unique_ptr<SoundUtils::TrackPreparation> preparing_;
    std::optional<SoundUtils::PreparedTrack> next_;
    Engine::Ref<MusicalLevelLogic> level_;   // the level of the current track
    Engine::Ref<MusicalLevelLogic> leaving_; // the level of the track before, until its scene has gone
    bool levelReady_ = false;
    bool ended_ = false;
    double endedFor_ = 0;
    bool goOn_ = false;
    bool waitingForNext_ = false; // the current track was refused: the next one starts when ready
    int tracksStarted_ = 1;
    Engine::Phrase notice_;
    double noticeUntil_ = 0;
    std::chrono::steady_clock::time_point advancedAt_;
};

} // namespace Korvane::Logic
