/*
 * Works out the game's folders from environment variables, with KORVANE_HOME ahead of the
 * desktop's XDG settings and those ahead of defaults under the home folder. The environment is
 * read on each call and nothing is cached. Config, Data, Cache and Pictures try to create their
 * folder, while Music and Assets just look for existing ones.
 */
#include "Engine/Storage/DataFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;
namespace {

// Unset and empty both come back as an empty text, so callers treat them alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

fs::path Home() {
    std::string home = Env("HOME");
    // Without HOME the system's temporary folder stands in, so there is still a path to build on.
    return home.empty() ? fs::temp_directory_path() : fs::path(home);
}

fs::path Ensure(const fs::path& p) {
    std::error_code ec;
    // The error code keeps a failed creation from throwing. The path is returned either way, and a
    // caller meets the problem when it uses the folder.
    fs::create_directories(p, ec);
    return p;
}

// $KORVANE_HOME/<sub>, else $XDG_<VAR>/korvane, else ~/<fallback>/korvane.
fs::path Folder(const char* sub, const char* xdgVar, const char* fallback) {
    std::string root = Env("KORVANE_HOME");
    // `sub` applies just under KORVANE_HOME, where the folders share one root: /k gives /k/config.
    // With XDG_CONFIG_HOME=/x instead, the result is /x/korvane.
    if (!root.empty()) return Ensure(fs::path(root) / sub);
    std::string xdg = Env(xdgVar);
    fs::path base = xdg.empty() ? Home() / fallback : fs::path(xdg);
    return Ensure(base / "korvane");
}

// Reads XDG_<NAME>_DIR from user-dirs.dirs ("$HOME/Music" style values).
fs::path UserDir(const char* key, const char* fallback) {
    std::string configHome = Env("XDG_CONFIG_HOME");
    fs::path file = (configHome.empty() ? Home() / ".config" : fs::path(configHome)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line, prefix = std::string(key) + "=\"";
    while (std::getline(in, line)) {
        // The key must start the line, so commented-out entries are passed over, and the first
        // match wins. With HOME=/home/u, the line XDG_MUSIC_DIR="$HOME/Songs" loses its prefix,
        // then its closing quote, and becomes /home/u/Songs.
        if (line.rfind(prefix, 0) != 0) continue;
        std::string value = line.substr(prefix.size());
        if (!value.empty() && value.back() == '"') value.pop_back();
        if (value.rfind("$HOME", 0) == 0) value = Home().string() + value.substr(5);
        return value;
    }
    return Home() / fallback;
}

} // namespace

fs::path DataFolders::Config() { return Folder("config", "XDG_CONFIG_HOME", ".config"); }
fs::path DataFolders::Data() { return Folder("data", "XDG_DATA_HOME", ".local/share"); }
fs::path DataFolders::Cache() { return Folder("cache", "XDG_CACHE_HOME", ".cache"); }

fs::path DataFolders::Pictures() {
    std::string root = Env("KORVANE_HOME");
    if (!root.empty()) return Ensure(fs::path(root) / "pictures");
    return Ensure(UserDir("XDG_PICTURES_DIR", "Pictures"));
}

std::vector<fs::path> DataFolders::Music() {
    std::vector<fs::path> candidates;
    std::string root = Env("KORVANE_HOME");
    if (!root.empty()) {
        candidates.push_back(fs::path(root) / "music");
    } else {
        candidates.push_back(UserDir("XDG_MUSIC_DIR", "Music"));
        // Added even when the desktop names another folder, so music in either place is found.
        candidates.push_back(Home() / "Music");
    }
    std::vector<fs::path> existing;
    for (auto& c : candidates) {
        std::error_code ec;
        if (!fs::is_directory(c, ec)) continue;
        // Links are resolved before comparing, so two candidates leading to the same folder give
        // one entry.
        fs::path canonical = fs::weakly_canonical(c, ec);
        bool seen = false;
        for (auto& e : existing) seen = seen || e == canonical;
        if (!seen) existing.push_back(canonical);
    }
    return existing;
}

fs::path DataFolders::Assets() {
    std::error_code ec;
    std::string overridden = Env("KORVANE_ASSETS");
    // Taken as given, without a test that it exists.
    if (!overridden.empty()) return overridden;
    fs::path build = KORVANE_BUILD_ASSETS_DIR;
    if (fs::is_directory(build, ec)) return build;
    return KORVANE_SOURCE_ASSETS_DIR;
}

} // namespace Engine
