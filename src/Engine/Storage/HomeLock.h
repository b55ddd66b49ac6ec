#pragma once
#include <filesystem>
#include <optional>

namespace Engine {

// An exclusive lock on a folder, held while the object lives (and released by the system if the
// process dies), so that two processes never write the same files at once.
class HomeLock {
public:
    // The lock, or nothing when another process holds it (`*busy` set) or it cannot be taken at
    // all (an unwritable folder).
    static std::optional<HomeLock> TryAcquire(const std::filesystem::path& folder, bool* busy = nullptr);
    // Waits for the lock; nothing only when it cannot be taken at all (an unwritable folder).
    static std::optional<HomeLock> Acquire(const std::filesystem::path& folder);

    HomeLock(HomeLock&& other) noexcept;
    HomeLock& operator=(HomeLock&& other) noexcept;
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

private:
    explicit HomeLock(int fd) : fd_(fd) {}
    static std::optional<HomeLock> Take(const std::filesystem::path& folder, bool wait, bool* busy);
    int fd_ = -1;
};

} // namespace Engine
