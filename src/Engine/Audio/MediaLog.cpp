/*
 * Routes FFmpeg's process-wide log callback by two per-thread switches: quiet drops a line,
 * capture keeps the latest error, and otherwise the line reaches the engine's log.
 */
#include "Engine/Audio/MediaLog.h"

#include "Engine/Core/Log.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cctype>
#include <cstdarg>
#include <mutex>

namespace Engine::Audio::MediaLog {
namespace {

thread_local std::string* tCapture = nullptr;
thread_local bool tQuiet = false;

void Route(void* context, int level, const char* format, va_list args) {
    // A custom callback must filter levels itself; lower is more severe, so info (32) fails
    // against warning (24). Quiet wins over a live capture.
    if (level > av_log_get_level() || tQuiet) return;
    char text[512];
    int printPrefix = 1;
    av_log_format_line2(context, level, format, args, text, sizeof text, &printPrefix);
    std::string line = text;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty()) return;
    if (tCapture) {
        // A later error overwrites the earlier one; warnings are dropped while capturing.
        if (level <= AV_LOG_ERROR) *tCapture = line;
        return;
    }
    if (level <= AV_LOG_ERROR) Log::Error("FFmpeg: " + line);
    else Log::Warning("FFmpeg: " + line);
}

} // namespace

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&Route);
    });
}

Capture::Capture(std::string& lastError) : previous_(tCapture) {
    Install();
    tCapture = &lastError;
}

// Restoring the outer target lets captures nest, if they end in reverse order on the same thread.
Capture::~Capture() { tCapture = previous_; }

Quiet::Quiet() : previous_(tQuiet) {
    Install();
    tQuiet = true;
}

Quiet::~Quiet() { tQuiet = previous_; }

} // namespace Engine::Audio::MediaLog
