#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Another run of this very executable, started with fixed arguments and extra environment values,
// its output discarded; no shell is involved. Desktop only.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess(); // waits for a child still running, so none is left behind
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False (and logged) when it could not be started.
    bool StartSelf(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env = {});
    // Whether it still runs; collects its exit code when it has ended.
    bool Running();
    // After it ended: its exit code, −1 when it died of a signal or never ran.
    int ExitCode() const { return exitCode_; }
    // Blocks until it ends; returns its exit code.
    int Wait();

private:
    int pid_ = -1;
    int exitCode_ = -1;
};

} // namespace Engine
