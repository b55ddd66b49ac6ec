#pragma once
#include "SoundUtils/AudioTrackInfo.h"
#include "SoundUtils/TrackSearch.h"

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace SoundUtils {

// Tracks gathered from one or more scans, kept sorted by title with the culture-aware order of a
// locale ("de", "sv_SE"; "" is language-neutral), each file once. Sort and search keys are made once
// per track, so adding a batch to a large catalogue stays cheap.
class CatalogueBuilder {
public:
    explicit CatalogueBuilder(const std::string& locale);
    ~CatalogueBuilder();

    // Adds the tracks whose path is not listed yet; equal titles keep no defined order.
    void Add(std::vector<AudioTrackInfo> tracks);
    void Clear();
    std::size_t Count() const { return entries_.size(); }

    std::vector<AudioTrackInfo> Tracks() const;
    std::vector<TrackSearch::Keys> SearchKeys() const;

private:
    struct Entry {
        std::string sortKey;
        AudioTrackInfo track;
        TrackSearch::Keys searchKeys;
    };
    std::unique_ptr<icu::Collator> collator_;
    std::vector<Entry> entries_;
    std::unordered_set<std::string> paths_;
};

} // namespace SoundUtils
