#pragma once
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

struct CommandRun {
    int exitCode = -1;
    std::string out;
};

// Runs the korvane executable with `args` (headless drivers), stderr folded into the output.
// `env` ("NAME=value ...") is set for the child only. A test that set no home of its own runs the
// game in a fresh temporary one, never in the user's.
inline CommandRun RunKorvane(const std::string& args, const std::string& env = {}) {
    CommandRun run;
    std::string home;
    if (const char* set = std::getenv("KORVANE_HOME"); (!set || !*set) && env.find("KORVANE_HOME=") == std::string::npos) {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-run-XXXXXX").string();
        if (::mkdtemp(pattern.data())) home = pattern;
    }
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                (home.empty() ? "" : "KORVANE_HOME='" + home + "' ") + env + " " +
                                std::string(KORVANE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return run;
}

inline std::string Fixture(const std::string& name) { return std::string(KORVANE_TEST_DATA_DIR) + "/" + name; }

} // namespace TestSupport
