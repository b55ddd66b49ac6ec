#pragma once
#include <string>

namespace Engine::Audio::MediaLog {

// Sends the media library's own lines (errors and warnings) through the engine's log with their
// levels instead of straight to the terminal. Safe to call again; MediaInput calls it.
void Install();

// While it lives, this thread's library lines are not logged: the last error is kept in `lastError`
// for the caller to report in its own words.
class Capture {
public:
    explicit Capture(std::string& lastError);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    std::string* previous_;
};

// While it lives, this thread's library lines are dropped (a scan counts its failures instead).
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool previous_;
};

} // namespace Engine::Audio::MediaLog
