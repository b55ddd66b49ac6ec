#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The preference store: typed int/float/string entries under string keys, read with a default,
// kept in memory and written to <config>/prefs.json on each explicit Save().
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
    // Forgets the in-memory store so the next read loads the file again (tests, folder changes).
    static void Reload();
    static std::filesystem::path FilePath();
};

} // namespace Engine
