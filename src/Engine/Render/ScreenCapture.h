#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Frames to PNG files.
class ScreenCapture {
public:
    // Reads the bound framebuffer's colour as RGBA8 rows, top row first.
    static std::vector<std::uint8_t> ReadBound(int width, int height);
    // Reads the window's framebuffer as drawn so far this frame (call before the buffer swap).
    static std::vector<std::uint8_t> ReadScreen(int& width, int& height);
    // Writes RGBA8 rows, top row first; false (and an error in the log) when the file cannot be written.
    static bool WritePng(const std::string& path, std::span<const std::uint8_t> rgba, int width, int height);
    static bool CaptureScreenshot(const std::string& path);

    // Asks for the next drawn frame, interface included, as a PNG at `path`; `done` runs on the
    // main thread with whether it was written. False at once, with nothing queued, where no frame is
    // drawn (a run without rendering).
    static bool Request(std::string path, std::function<void(bool written)> done);
    // The renderer: whether it serves requests, and serving them once a frame is drawn.
    static void SetServing(bool serving);
    static void ServeRequests();
};

} // namespace Engine
