/*
 * Turns phrases into display text from string tables kept in one process-wide state. AddLanguage
 * fills the tables and SetLanguage moves the current name between them; both raise the version
 * number. A phrase goes through TextIn, which picks the plural key, looks it up in the asked
 * language and then in the fallback, and hands the pattern to Format. Format and Placeholders
 * share one parser for places, so both agree on what counts as one.
 */
#include "Engine/Services/Localization.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

struct LanguageTable {
    std::string name;
    Localization::Table table;
    Localization::PluralRule plural;
};

struct State {
    // In order of adding: the front entry is the fallback language, so the order carries meaning
    // and must survive a replacement.
    std::vector<LanguageTable> tables;
    std::string current;
    unsigned version = 0;
    // Keys already logged as missing. A text may be asked for again and again, and this keeps the
    // log to one line per key.
    std::set<std::string> reportedMissing;
    Event<const std::string&> changed;
};

// Built on the first call, so a language can be added even while other static objects are still
// being set up.
State& S() {
    static State state;
    return state;
}

const LanguageTable* Find(const std::string& language) {
    for (const LanguageTable& l : S().tables)
        if (l.name == language) return &l;
    return nullptr;
}

// The pointer refers into the table itself; adding or replacing a language can invalidate it.
const std::string* Lookup(const std::string& language, const std::string& key) {
    if (const LanguageTable* l = Find(language))
        if (auto it = l->table.find(key); it != l->table.end()) return &it->second;
    return nullptr;
}

} // namespace

void Localization::AddLanguage(const std::string& language, Table table, PluralRule plural) {
    State& s = S();
    auto it = std::find_if(s.tables.begin(), s.tables.end(), [&](const LanguageTable& l) { return l.name == language; });
    // Replaced in place, so a reloaded fallback language stays at the front.
    if (it != s.tables.end()) *it = {language, std::move(table), plural};
    else s.tables.push_back({language, std::move(table), plural});
    // The first language becomes current without raising onLanguageChanged; the version still
    // grows.
    if (s.current.empty()) s.current = language;
    ++s.version;
}

bool Localization::HasLanguage(const std::string& language) { return Find(language) != nullptr; }

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const LanguageTable& l : S().tables) names.push_back(l.name);
    return names;
}

const Localization::Table* Localization::TableOf(const std::string& language) {
    const LanguageTable* l = Find(language);
    return l ? &l->table : nullptr;
}

std::string Localization::CountedKey(const std::string& language, const std::string& key, long count) {
    static constexpr const char* kForms[] = {".one", ".few", ".many"};
    const LanguageTable* l = Find(language);
    // An unknown language or a null rule falls back to OneOrMany, and the clamp keeps a rule's odd
    // result inside kForms. With OneOrMany, "tracks" and 1 give form 0, "tracks.one"; 5 gives form
    // 2, "tracks.many".
    const int form = std::clamp(l && l->plural ? l->plural(count) : OneOrMany(count), 0, 2);
    return key + kForms[form];
}

const std::string& Localization::Language() { return S().current; }

bool Localization::SetLanguage(const std::string& language) {
    if (!HasLanguage(language)) return false;
    State& s = S();
    // Choosing the current language again succeeds but neither raises the event nor grows the
    // version.
    if (s.current == language) return true;
    s.current = language;
    // The name and version change before the event, so handlers that ask for texts already get the
    // new language.
    ++s.version;
    s.changed.Invoke(s.current);
    return true;
}

Event<const std::string&>& Localization::onLanguageChanged() { return S().changed; }

unsigned Localization::Version() { return S().version; }

std::string Localization::TextIn(const std::string& language, const Phrase& phrase) {
    if (phrase.key.empty()) return {};
    State& s = S();
    const std::string key = phrase.count ? CountedKey(language, phrase.key, *phrase.count) : phrase.key;
    const std::string* pattern = Lookup(language, key);
    if (!pattern && !s.tables.empty()) {
        const std::string& fallback = s.tables.front().name;
        // The plural key is worked out again with the fallback's own rule, because two languages
        // can put the same count in different forms.
        pattern = Lookup(fallback, phrase.count ? CountedKey(fallback, phrase.key, *phrase.count) : key);
    }
    if (!pattern) {
        if (!s.tables.empty() && s.reportedMissing.insert(key).second)
            Log::Warning("No text for the interface key \"" + key + "\"");
        return phrase.args.empty() ? key : Format(key, phrase.args);
    }
    return phrase.args.empty() ? *pattern : Format(*pattern, phrase.args);
}

std::string Localization::Text(const Phrase& phrase) { return TextIn(S().current, phrase); }

std::string Localization::FallbackText(const Phrase& phrase) {
    return TextIn(S().tables.empty() ? std::string() : S().tables.front().name, phrase);
}

std::string Localization::Get(const std::string& key) { return Text(Phrase{key, {}}); }

namespace {

// The place number of "{N}" starting at `open`, or -1 with `end` untouched.
int PlaceAt(const std::string& s, std::size_t open, std::size_t& end) {
    std::size_t i = open + 1;
    int n = 0;
    bool digits = false;
    // The bound on n stops the loop after a number reaches four digits, so it can't overflow.
    // "{12345}" stops at n = 1234 with '5' next instead of '}', and so is no place.
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) {
        n = n * 10 + (s[i] - '0');
        ++i;
        digits = true;
    }
    if (!digits || i >= s.size() || s[i] != '}') return -1;
    end = i + 1;
    return n;
}

} // namespace

// Walks the pattern once and never rescans inserted values, so braces inside an argument stay as
// they are. With the single value "3", "{0} of {1}" gives "3 of {1}", and "{{0}" gives "{0}".
std::string Localization::Format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t end = 0;
        const int place = pattern[i] == '{' ? PlaceAt(pattern, i, end) : -1;
        if (place >= 0 && static_cast<std::size_t>(place) < args.size()) {
            out += args[static_cast<std::size_t>(place)];
            i = end;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::vector<int> Localization::Placeholders(const std::string& pattern) {
    std::set<int> found;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            // Steps over the second brace too, so that "{{0}" isn't counted as place 0, in line
            // with Format.
            ++i;
            continue;
        }
        std::size_t end = 0;
        if (const int place = PlaceAt(pattern, i, end); place >= 0) found.insert(place);
    }
    return {found.begin(), found.end()};
}

} // namespace Engine
