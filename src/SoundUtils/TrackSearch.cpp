/*
 * Reduces text to loose keys, without case or accents, so a search is a plain substring test on
 * UTF-8 bytes. The typed text and the track's title and artist go through the same folding, which
 * is what makes them comparable. Text that folds away to nothing is compared by upper case
 * instead.
 */
#include "SoundUtils/TrackSearch.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace SoundUtils {
namespace {

// ICU owns the instance and it must not be deleted.
const icu::Normalizer2& Nfd() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    return *nfd;
}

const icu::Normalizer2& Nfc() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    return *nfc;
}

// Calls `fn` with each code point of UTF-8 text; broken sequences read as U+FFFD.
template <class Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // Moves i past the sequence itself and gives a negative value for a broken one.
        U8_NEXT(s, i, length, c);
        fn(c < 0 ? 0xFFFD : c);
    }
}

// Upper-cases, folds, decomposes, drops the accents and recomposes: É becomes é, then e plus an
// accent, then e. One character may grow, as ß becomes ss, and a lone accent adds nothing.
void AppendLooseCodePoint(UChar32 c, std::string& out) {
    if (c < 0x80) { // the common case, and ASCII has no accents
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
        return;
    }
    UChar upper[U16_MAX_LENGTH];
    int32_t upperLength = 0;
    U16_APPEND_UNSAFE(upper, upperLength, u_toupper(c));
    UChar folded[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t foldedLength = u_strFoldCase(folded, 8, upper, upperLength, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) return;
    icu::UnicodeString decomposed = Nfd().normalize(icu::UnicodeString(folded, foldedLength), status);
    if (U_FAILURE(status)) return;
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 d = decomposed.char32At(i);
        if (u_charType(d) != U_NON_SPACING_MARK) bare.append(d);
        i += U16_LENGTH(d);
    }
    Nfc().normalize(bare, status).toUTF8String(out);
}

} // namespace

std::string TrackSearch::Key(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    ForEachCodePoint(text, [&](UChar32 c) { AppendLooseCodePoint(c, key); });
    return key;
}

std::string TrackSearch::UpperKey(std::string_view text) {
    std::string key;
    ForEachCodePoint(text, [&](UChar32 c) {
        char bytes[U8_MAX_LENGTH];
        int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, u_toupper(c));
        key.append(bytes, static_cast<std::size_t>(length));
    });
    return key;
}

TrackSearch::Keys TrackSearch::KeysOf(const AudioTrackInfo& track) { return {Key(track.title), Key(track.artist)}; }

TrackSearch::TrackSearch(std::string_view text) : text_(text), key_(Key(text)) {}

bool TrackSearch::Matches(const AudioTrackInfo& track, const Keys& keys) const {
    // A lone combining accent has an empty key, which would be found in every track. Empty text
    // skips this and does match every track.
    if (key_.empty() && !text_.empty()) {
        const std::string upper = UpperKey(text_);
        return UpperKey(track.title).find(upper) != std::string::npos ||
               UpperKey(track.artist).find(upper) != std::string::npos;
    }
    return keys.title.find(key_) != std::string::npos || keys.artist.find(key_) != std::string::npos;
}

} // namespace SoundUtils
