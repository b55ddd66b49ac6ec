/*
 * Replaces files in one step and clears away what interrupted writes left behind. A write resolves
 * links, fills a temporary file next to the real target, flushes it and renames it into place. The
 * temporary name ends in the marker and the writer's process number, which is what the clean-up
 * later uses to tell abandoned files from those of running processes.
 */
#include "Engine/Storage/AtomicFile.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

// Where a write to `path` must land: the end of its chain of links, if it is one.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    std::error_code error;
    // The limit of 40 hops ends a circle of links. A relative link is read from the folder holding
    // it: /a/save pointing to "b/save" leads to /a/b/save.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(at, error)); ++hops) {
        std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& link, std::string_view contents) {
    const std::filesystem::path path = ResolvedTarget(link);
    std::filesystem::path temp = path;
    // Beside the target, since a rename can't cross file systems. Process 4321 writing "save" uses
    // "save.tmp-4321".
    temp += std::string(kTempMarker) + std::to_string(::getpid());
    auto fail = [&](const char* step) {
        // Logged before the unlink, which could overwrite errno.
        Log::Error(std::string("Cannot write ") + path.string() + " (" + step + "): " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open");
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        // A signal may interrupt a write before any byte is taken; that is retried, not treated as
        // a failure. A short write moves on by n and loops.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return fail("write");
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("flush");
    }
    // Some file systems report a failed write only at close, so its result also decides whether to
    // rename.
    if (::close(fd) != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    return true;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto marker = name.rfind(kTempMarker);
        if (marker == std::string::npos || marker + kTempMarker.size() >= name.size()) continue;
        const std::string pid = name.substr(marker + kTempMarker.size());
        // At most nine digits fit an int, so stoi can't throw. Signal 0 sends nothing and just
        // tests the process: ESRCH means it is gone, while any other error, such as a lack of
        // permission, keeps the file.
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
        // A live writer (another instance mid-save) keeps its file.
        if (::kill(static_cast<pid_t>(std::stoi(pid)), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (std::filesystem::remove(it->path(), ignored)) {
            Log::Info("Removed " + it->path().string() + ", left by a write that was cut off");
            ++removed;
        }
    }
    return removed;
}

} // namespace Engine
