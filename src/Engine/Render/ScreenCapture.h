#pragma once
#include <cstdint>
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
};

} // namespace Engine
