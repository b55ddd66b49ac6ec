/*
 * Guards a folder between processes with flock on a ".lock" file inside it. Both public calls go
 * through Take, which opens the file and returns an object owning the descriptor; the lock lasts
 * until that descriptor is closed. The file's contents are unused and it stays in place
 * afterwards.
 */
#include "Engine/Storage/HomeLock.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Engine {

std::optional<HomeLock> HomeLock::Take(const std::filesystem::path& folder, bool wait, bool* busy) {
    if (busy) *busy = false;
    const auto file = folder / ".lock";
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("Cannot lock " + folder.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // errno is read before close can change it. EWOULDBLOCK means another holder; other errors
        // leave `*busy` false.
        if (busy) *busy = errno == EWOULDBLOCK;
        ::close(fd);
        return std::nullopt;
    }
    return HomeLock(fd);
}

std::optional<HomeLock> HomeLock::TryAcquire(const std::filesystem::path& folder, bool* busy) {
    return Take(folder, false, busy);
}

std::optional<HomeLock> HomeLock::Acquire(const std::filesystem::path& folder) {
    bool busy = false;
    // Tried without waiting first, so the message is logged just when there is someone to wait
    // for.
    if (auto lock = Take(folder, false, &busy)) return lock;
    if (!busy) return std::nullopt;
    Log::Info("Waiting for the other Korvane using " + folder.string() + " to finish");
    return Take(folder, true, nullptr);
}

// The source is left with -1, so its destructor doesn't close the descriptor now owned here.
HomeLock::HomeLock(HomeLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HomeLock& HomeLock::operator=(HomeLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the new one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HomeLock::~HomeLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Engine
