/*
 * Gives a test its own KORVANE_HOME on disk and has PlayerPrefs reload from there, then deletes
 * the folder and unsets the variable.
 */
#pragma once
#include "Engine/Storage/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport {

// Points KORVANE_HOME at a fresh temporary folder for the lifetime of the object.
class TempHome {
public:
    TempHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of pattern.
        path_ = ::mkdtemp(pattern.data());
        ::setenv("KORVANE_HOME", path_.c_str(), 1);
        Engine::PlayerPrefs::Reload();
    }
    ~TempHome() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
        ::unsetenv("KORVANE_HOME");
        Engine::PlayerPrefs::Reload();
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace TestSupport
