#include "SoundUtils/TrackFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace SoundUtils {

std::vector<AudioTrackInfo> TrackFinder::_tracksData;

namespace {

std::vector<AudioTrackInfo> TracksFromAnswer(const std::vector<std::string>& answer) {
    if (answer.size() % 4 != 0)
        throw std::runtime_error("the audio finder answered " + std::to_string(answer.size()) +
                                 " strings, not four per track");
    std::vector<AudioTrackInfo> tracks;
    tracks.reserve(answer.size() / 4);
    for (std::size_t i = 0; i < answer.size(); i += 4) {
        if (answer[i + 1].empty()) throw std::runtime_error("the track " + answer[i] + " has no title");
        tracks.push_back({answer[i], answer[i + 1], answer[i + 2], answer[i + 3]});
    }
    return tracks;
}

} // namespace

const std::vector<AudioTrackInfo>& TrackFinder::TracksData() { return _tracksData; }

void TrackFinder::FindTracks() { FindTracks(Engine::AudioFinder::parseAllAudio); }

void TrackFinder::FindTracks(const std::function<std::vector<std::string>()>& parseAllAudio) {
    try {
        auto tracks = TracksFromAnswer(parseAllAudio());
        SortByTitle(tracks, SortLocale());
        _tracksData = std::move(tracks);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Finding the music failed: ") + e.what());
        _tracksData.clear();
    }
}

std::string TrackFinder::SortLocale() {
    const icu::Locale& user = icu::Locale::getDefault();
    return std::string_view(user.getVariant()) == "POSIX" ? std::string() : std::string(user.getName());
}

void TrackFinder::SortByTitle(std::vector<AudioTrackInfo>& tracks, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("no collator: ") + u_errorName(status));
    // Sort keys once per title instead of a collation per comparison.
    std::vector<std::string> keys(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        auto title = icu::UnicodeString::fromUTF8(tracks[i].title);
        int32_t size = collator->getSortKey(title, nullptr, 0);
        keys[i].resize(static_cast<std::size_t>(size));
        collator->getSortKey(title, reinterpret_cast<uint8_t*>(keys[i].data()), size);
    }
    std::vector<std::size_t> order(tracks.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<AudioTrackInfo> sorted;
    sorted.reserve(tracks.size());
    for (auto i : order) sorted.push_back(std::move(tracks[i]));
    tracks = std::move(sorted);
}

} // namespace SoundUtils
