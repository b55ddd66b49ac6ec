/*
 * Keeps a title-sorted list of tracks that grows batch by batch. Add skips paths already seen,
 * makes the keys of the rest, sorts only those and merges them into the sorted list. `paths_` and
 * `entries_` must change together, as they do in Add and Clear.
 */
#include "SoundUtils/CatalogueBuilder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace SoundUtils {

CatalogueBuilder::CatalogueBuilder(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("no collator: ") + u_errorName(status));
}

CatalogueBuilder::~CatalogueBuilder() = default;

void CatalogueBuilder::Add(std::vector<AudioTrackInfo> tracks) {
    std::vector<Entry> added;
    added.reserve(tracks.size());
    for (auto& track : tracks) {
        // The insert tests and records at once, so a path repeated within the batch is dropped
        // too.
        if (!paths_.insert(track.path).second) continue;
        Entry entry;
        const auto title = icu::UnicodeString::fromUTF8(track.title);
        // Called without a buffer, getSortKey only returns the size needed; the second call fills
        // it.
        const int32_t size = collator_->getSortKey(title, nullptr, 0);
        entry.sortKey.resize(static_cast<std::size_t>(size));
        collator_->getSortKey(title, reinterpret_cast<uint8_t*>(entry.sortKey.data()), size);
        entry.searchKeys = TrackSearch::KeysOf(track);
        entry.track = std::move(track);
        added.push_back(std::move(entry));
    }
    // Comparing the sort keys byte by byte gives the collator's order without calling it again.
    const auto byKey = [](const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; };
    std::sort(added.begin(), added.end(), byKey);
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), byKey);
}

void CatalogueBuilder::Clear() {
    entries_.clear();
    paths_.clear();
}

std::vector<AudioTrackInfo> CatalogueBuilder::Tracks() const {
    std::vector<AudioTrackInfo> tracks;
    tracks.reserve(entries_.size());
    for (const auto& entry : entries_) tracks.push_back(entry.track);
    return tracks;
}

// Same order as Tracks(), so index i means the same track in both.
std::vector<TrackSearch::Keys> CatalogueBuilder::SearchKeys() const {
    std::vector<TrackSearch::Keys> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.searchKeys);
    return keys;
}

} // namespace SoundUtils
