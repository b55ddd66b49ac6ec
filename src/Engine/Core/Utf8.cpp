/*
 * Copies text while checking it as UTF-8: SequenceLength measures the sequence at a position, and
 * ValidUtf8 either copies it whole or writes a replacement.
 */
#include "Engine/Core/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid sequence starting at `at`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong two-byte forms.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    const unsigned char second = byte(at + 1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (std::size_t n = SequenceLength(text, at)) {
            out.append(text.substr(at, n));
            at += n;
        } else {
            out.append(kReplacement);
            // Moving one byte, not a whole sequence, keeps valid text that follows. E2 82 41
            // becomes two replacements and then 'A'.
            ++at;
        }
    }
    return out;
}

} // namespace Engine
