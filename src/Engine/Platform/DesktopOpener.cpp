/*
 * Checks a web link or a folder, then starts the configured opener program with it as the single
 * argument. Both public calls end in Launch, which copies the program name under a mutex, spawns
 * the process and leaves a detached thread to reap it. A true result therefore means that the
 * process was started, not that it showed the target.
 */
#include "Engine/Platform/DesktopOpener.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {
namespace {

std::mutex programMutex;
std::string& Program() {
    static std::string program = "xdg-open";
    return program;
}

bool Launch(const std::string& target) {
    std::string program;
    {
        // Held only for the copy, so the process is spawned outside the lock while SetProgram may
        // already be changing the name.
        std::lock_guard lock(programMutex);
        program = Program();
    }
    std::string arg = target;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("Cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach(); // no zombie left behind
    return true;
}

} // namespace

bool DesktopOpener::OpenUrl(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Taking the character as unsigned keeps bytes from 0x80 up from comparing as negative and
    // being refused like control characters.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!web || !clean) {
        Log::Error("Not opening '" + url + "': only http and https links without spaces are opened");
        return false;
    }
    return Launch(url);
}

bool DesktopOpener::OpenFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("Not opening " + folder.string() + ": it is not a folder");
        return false;
    }
    // An absolute path cannot be taken for an option of the opener.
    return Launch(std::filesystem::absolute(folder, ec).string());
}

void DesktopOpener::SetProgram(std::string program) {
    std::lock_guard lock(programMutex);
    Program() = std::move(program);
}

} // namespace Engine
