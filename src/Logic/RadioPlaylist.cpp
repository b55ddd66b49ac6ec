/*
 * Deals tracks out in shuffled rounds. Next takes from the back of round_ and refills it from
 * tracks_ when it is empty, so a round is made only when a track is asked for: on the first call
 * and after a round has run out. Drop edits both lists, so a dropped track also leaves the round
 * in progress.
 */
#include "Logic/RadioPlaylist.h"

#include "SoundUtils/RandomExtensions.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace Korvane::Logic {

RadioPlaylist::RadioPlaylist(std::vector<SoundUtils::AudioTrackInfo> tracks, std::uint32_t seed)
    : tracks_(std::move(tracks)), rng_(seed) {}

void RadioPlaylist::NewRound() {
    round_ = tracks_;
    SoundUtils::RandomExtensions::Shuffle(rng_, std::span(round_));
    // Taken from the back: the round's first track is round_.back().
    if (round_.size() > 1 && round_.back().path == last_) std::swap(round_.back(), round_.front());
}

std::optional<SoundUtils::AudioTrackInfo> RadioPlaylist::Next() {
    if (tracks_.empty()) return std::nullopt;
    if (round_.empty()) NewRound();
    // The element is moved from here, so the path for last_ is read from next and not from round_.
    SoundUtils::AudioTrackInfo next = std::move(round_.back());
    round_.pop_back();
    last_ = next.path;
    return next;
}

void RadioPlaylist::Drop(const std::string& path) {
    auto samePath = [&](const SoundUtils::AudioTrackInfo& t) { return t.path == path; };
    std::erase_if(tracks_, samePath);
    std::erase_if(round_, samePath);
}

std::shared_ptr<RadioPlan> RadioPlan::Shuffled(std::vector<SoundUtils::AudioTrackInfo> tracks, std::optional<int> trackCount) {
    const auto seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::make_shared<RadioPlan>(RadioPlan{RadioPlaylist(std::move(tracks), seed), trackCount});
}

} // namespace Korvane::Logic
