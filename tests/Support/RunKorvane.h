#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace TestSupport {

struct CommandRun {
    int exitCode = -1;
    std::string out;
};

// Runs the korvane executable with `args` (headless drivers), stderr folded into the output.
// `env` ("NAME=value ...") is set for the child only.
inline CommandRun RunKorvane(const std::string& args, const std::string& env = {}) {
    CommandRun run;
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + env + " " +
                                std::string(KORVANE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Fixture(const std::string& name) { return std::string(KORVANE_TEST_DATA_DIR) + "/" + name; }

} // namespace TestSupport
