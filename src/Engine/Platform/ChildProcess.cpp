/*
 * Starts another copy of the running executable with extra arguments and environment entries, and
 * follows it by process id. StartSelf stores the id; Running and Wait collect the ended child,
 * keep its exit code and reset the id to -1, so that later calls do not wait on an id the system
 * may have given away again. The destructor waits for a child that has not been collected, so it
 * can block.
 */
#include "Engine/Platform/ChildProcess.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {
namespace {

// A child ended by a signal has no exit code and gives -1.
int Decode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

} // namespace

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Wait();
}

bool ChildProcess::StartSelf(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) {
        Log::Error("Cannot find this program's own file: " + ec.message());
        return false;
    }
    std::vector<std::string> argStore{self};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argStore's strings, so argStore must not change from here until the
    // spawn call returns.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // The "=" is part of the comparison, so overriding PATH leaves an inherited PATHX alone.
        for (const auto& [key, value] : env) replaced = replaced || entry.rfind(key + "=", 0) == 0;
        if (!replaced) envStore.push_back(entry);
    }
    for (const auto& [key, value] : env) envStore.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so the message is built from rc and not from errno.
    if (rc != 0) {
        Log::Error("Cannot start " + self + ": " + std::strerror(rc));
        return false;
    }
    pid_ = pid;
    exitCode_ = -1;
    return true;
}

bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    // With WNOHANG, zero means the child has not ended yet.
    if (r == 0) return true;
    exitCode_ = r == pid_ ? Decode(status) : -1;
    pid_ = -1;
    return false;
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return exitCode_;
    int status = 0;
    pid_t r;
    do r = waitpid(pid_, &status, 0);
    while (r < 0 && errno == EINTR);
    exitCode_ = r == pid_ ? Decode(status) : -1;
    pid_ = -1;
    return exitCode_;
}

} // namespace Engine
