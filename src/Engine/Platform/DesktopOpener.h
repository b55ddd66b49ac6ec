#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// Hands web links and folders to the desktop's opener (xdg-open), as one argument of a started
// program, never through a shell. Both return false, with the reason in the log, when the target
// is refused or the opener cannot be started; they do not wait for it.
class DesktopOpener {
public:
    // http and https links only.
    static bool OpenUrl(const std::string& url);
    // An existing folder.
    static bool OpenFolder(const std::filesystem::path& folder);
    // The opener program (tests record what it would be given).
    static void SetProgram(std::string program);
};

} // namespace Engine
