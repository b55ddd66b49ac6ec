/*
 * Keeps preferences in one process-wide store that is filled from a JSON file on first use and
 * changes on disk only through Save. Each public call that touches entries takes the store's mutex
 * first; those that need the file's contents then call Load, which does nothing once the store is
 * loaded. Typed reads go through Get and writes through Set, so values set since the last Save are
 * lost on Reload.
 */
#include "Engine/Storage/PlayerPrefs.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    // Guards both fields below. It is not recursive, so code that holds it, Load included, must
    // not call back into a getter or setter.
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, Value> entries;
};

Store& TheStore() {
    static Store store;
    return store;
}

// File form: {"key": {"int": 1}, "other": {"string": "x"}} keeps each entry's type.
void Load(Store& s) {
    // Callers hold s.mutex. The flag is set before reading, so a missing or unreadable file is
    // tried once and not again on each access.
    if (s.loaded) return;
    s.loaded = true;
    s.entries.clear();
    const auto file = PlayerPrefs::FilePath();
    RemoveStaleTemporaryFiles(file.parent_path());
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(SafeFile::ReadAll(file));
        // An array such as [1, 2] parses well but has no named entries, so it is set aside like
        // broken JSON.
        if (!j.is_object()) throw std::runtime_error("it is not a JSON object");
    } catch (const std::exception& e) {
        // Kept for the player to look at; the next save writes a fresh file.
        try {
            // KeepAside throws when it can neither move nor copy; the inner catch turns that into
            // a log line, and the store starts empty either way.
            auto aside = SafeFile::KeepAside(file, "unreadable", SafeFile::Aside::Move);
            Log::Error("Preferences file " + file.string() + " is unreadable (" + e.what() + "); kept as " +
                       aside.string() + ", starting on defaults");
        } catch (const std::exception& moved) {
            Log::Error("Preferences file " + file.string() + " is unreadable, using defaults: " + moved.what());
        }
        return;
    }
    for (auto& [key, typed] : j.items()) {
        // One damaged entry costs only itself.
        try {
            if (!typed.is_object()) throw std::runtime_error("not a typed entry");
            // With several type names present, int wins over float and float over string. The
            // right side is evaluated before entries[key], so a failed conversion adds no entry.
            if (typed.contains("int")) s.entries[key] = typed["int"].get<int>();
            else if (typed.contains("float")) s.entries[key] = typed["float"].get<float>();
            else if (typed.contains("string")) s.entries[key] = typed["string"].get<std::string>();
            else throw std::runtime_error("no int, float or string value");
        } catch (const std::exception& e) {
            Log::Warning("Preference \"" + key + "\" is unreadable and reads as its default: " + e.what());
        }
    }
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    Load(s);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return defaultValue;
    // No conversion between types: after SetInt("volume", 3), GetFloat("volume", 0.5f) returns
    // 0.5.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue; // stored under another type: the reader's default, as for a missing key
}

void Set(const std::string& key, Value value) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    Load(s);
    s.entries[key] = std::move(value);
}

} // namespace

std::filesystem::path PlayerPrefs::FilePath() { return DataFolders::Config() / "prefs.json"; }

int PlayerPrefs::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Get<std::string>(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { Set(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Set(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Set(key, v); }

// True for an entry of any type, so a getter of another type may still return its default.
bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    Load(s);
    return s.entries.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    Load(s);
    s.entries.erase(key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Marked as loaded without reading, otherwise the next access would bring the file's entries
    // back. The file itself keeps them until Save.
    s.loaded = true;
    s.entries.clear();
}

bool PlayerPrefs::Save() {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Without this, a Save before any read would replace the file with an empty object.
    Load(s);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [key, value] : s.entries) {
        if (auto* i = std::get_if<int>(&value)) j[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) j[key] = {{"float", *f}};
        else j[key] = {{"string", std::get<std::string>(value)}};
    }
    return WriteFileAtomically(FilePath(), j.dump(2) + "\n");
}

void PlayerPrefs::Reload() {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.entries.clear();
}

} // namespace Engine
