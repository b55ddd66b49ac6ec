#pragma once
#include "SoundUtils/LevelTrackAnalysis.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace SoundUtils {

// Level analyses of music files, kept in the cache folder ("analysis", one file per track) so that
// a track analysed once is not decoded again for it: on a restart, a replay or the next race.
// An entry is found by a hash of the track file's bytes, the analysis version and its settings,
// and the decoder's version; the oldest used entries go once the folder outgrows its bound. An
// entry read back is checked in full (its layout, its lengths against its size, its key, a
// checksum of everything in it) and ignored, to be written again, when anything is wrong.
class AnalysisCache {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 200ull << 20;
    // The folder's bound in bytes (tests lower it).
    static inline std::uint64_t maxBytes = kDefaultMaxBytes;

    // The track's analysis: from the cache, else decoded and analysed and then stored. Nothing when
    // the file cannot be decoded (the reason is in Engine::Audio::LastDecodeFailure).
    static std::optional<LevelTrackAnalysis> Analyze(const std::filesystem::path& track);
    // The rate, channels and exact length a decode of the track gives, when its analysis is stored:
    // what playback would otherwise decode the whole file to learn.
    static std::optional<Engine::Audio::DecodedLength> StoredLength(const std::filesystem::path& track);

    static std::filesystem::path Folder();
    // Everything besides the track's bytes that decides the values: the analysis version and
    // settings, the decoder's version.
    static std::string Settings();
    // The entry's key for the track as it is now (64 hex digits); nothing when it cannot be read.
    static std::optional<std::string> KeyOf(const std::filesystem::path& track, const std::string& settings = Settings());
    static std::filesystem::path EntryPath(const std::string& key);
    // The stored analysis, when the entry exists and is sound in every respect.
    static std::optional<LevelTrackAnalysis> Load(const std::string& key);
    // Writes the entry atomically, then drops the oldest used entries while the folder is too big.
    // False (logged) when it could not be written; the game goes on without it.
    static bool Store(const std::string& key, const LevelTrackAnalysis& analysis);
};

} // namespace SoundUtils
