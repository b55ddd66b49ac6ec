#pragma once
#include <filesystem>
#include <vector>

namespace Engine {

// Where the game keeps its files. Each folder is created on first use.
// KORVANE_HOME=/dir puts every folder under one root (tests, portable installs).
class DataFolders {
public:
    static std::filesystem::path Config();   // preferences; read-only fallback for the save
    static std::filesystem::path Data();     // the save file, internal data
    static std::filesystem::path Cache();    // log.txt and other throw-away files
    static std::filesystem::path Pictures(); // screenshots
    static std::vector<std::filesystem::path> Music(); // the player's music folders that exist
    // Shaders, fonts, demo music: the build's asset folder, else the source tree's.
    static std::filesystem::path Assets();
};

} // namespace Engine
