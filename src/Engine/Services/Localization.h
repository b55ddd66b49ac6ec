#pragma once
#include "Engine/Core/Event.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// A text to show, by its key in the string tables, with the values for its {0}, {1} ... places.
// Kept instead of the resolved text wherever the text must follow a change of language. With a
// count, the key names a family "key.one", "key.few", "key.many" and the language's plural rule
// picks one for the count.
struct Phrase {
    std::string key;
    std::vector<std::string> args{};
    std::optional<long> count{};

    bool empty() const { return key.empty(); }
    bool operator==(const Phrase&) const = default;
};

// The string tables of the interface, one per language, and the language in use. The first language
// added is the fallback: a key missing from the current table reads from it, a key in no table
// reads as itself (and is logged once), so a gap shows instead of an empty button. Main thread only.
class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;
    // The plural form for a count: 0 "one", 1 "few", 2 "many".
    using PluralRule = int (*)(long count);
    static int OneOrMany(long count) { return count == 1 ? 0 : 2; }

    // Adds or replaces a language's table.
    static void AddLanguage(const std::string& language, Table table, PluralRule plural = OneOrMany);
    // The key of a count's form in a language ("tracks.few").
    static std::string CountedKey(const std::string& language, const std::string& key, long count);
    static bool HasLanguage(const std::string& language);
    static std::vector<std::string> Languages(); // in the order they were added
    static const Table* TableOf(const std::string& language);

    // The fallback language while none was chosen.
    static const std::string& Language();
    // Switches to a known language and raises onLanguageChanged; false (nothing changes) for an unknown one.
    static bool SetLanguage(const std::string& language);
    // Raised after every change of language with the new one.
    static Event<const std::string&>& onLanguageChanged();
    // Grows by one with every change of language or table: a cheap way to notice one.
    static unsigned Version();

    static std::string Text(const Phrase& phrase);
    static std::string TextIn(const std::string& language, const Phrase& phrase);
    // In the fallback language: for the log and the command line, which stay in one language.
    static std::string FallbackText(const Phrase& phrase);
    // One key's text with no values filled in.
    static std::string Get(const std::string& key);

    // Replaces {0}, {1} ... with the values; "{{" is a literal "{"; a place with no value stays as it is.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& args);
    // The place numbers a pattern uses, ascending, each once.
    static std::vector<int> Placeholders(const std::string& pattern);
};

} // namespace Engine
