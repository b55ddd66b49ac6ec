/*
 * Reads pixels back from GL and writes them as PNG files, at once or by request. Requests wait in
 * one static queue that takes entries only while serving is on; ServeRequests drains it, capturing
 * the window for each entry and handing the result to its callback.
 */
#include "Engine/Render/ScreenCapture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/RenderTexture.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct CaptureRequest {
    std::string path;
    std::function<void(bool)> done;
};

struct Requests {
    bool serving = false;
    std::vector<CaptureRequest> pending;
};

Requests& Queue() {
    static Requests requests;
    return requests;
}

} // namespace

std::vector<std::uint8_t> ScreenCapture::ReadBound(int width, int height) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    // Rows then have no padding, so the stride is exactly width * 4, which the flip below relies
    // on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first.
    std::vector<std::uint8_t> flipped(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + (height - 1 - y) * stride, stride, flipped.data() + y * stride);
    return flipped;
}

std::vector<std::uint8_t> ScreenCapture::ReadScreen(int& width, int& height) {
    width = RenderTexture::screenWidth();
    height = RenderTexture::screenHeight();
    // The caller's target is put back after the read, so its drawing goes on where it was.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(nullptr);
    std::vector<std::uint8_t> pixels = ReadBound(width, height);
    RenderTexture::SetActive(previous);
    return pixels;
}

bool ScreenCapture::WritePng(const std::string& path, std::span<const std::uint8_t> rgba, int width, int height) {
    // The size check comes first, so a short buffer never reaches the encoder, which reads width *
    // height * 4 bytes.
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4 ||
        !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("ScreenCapture: cannot write " + path);
        return false;
    }
    return true;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = ReadScreen(w, h);
    // The window has no use for alpha; keep the file opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return WritePng(path, pixels, w, h);
}

} // namespace Engine

namespace Engine {

bool ScreenCapture::Request(std::string path, std::function<void(bool)> done) {
    if (!Queue().serving) return false;
    Queue().pending.push_back({std::move(path), std::move(done)});
    return true;
}

void ScreenCapture::SetServing(bool serving) {
    Queue().serving = serving;
    // Requests still waiting are dropped without their callbacks running.
    if (!serving) Queue().pending.clear();
}

void ScreenCapture::ServeRequests() {
    if (Queue().pending.empty()) return;
    // A callback may ask for the next frame already.
    for (auto& request : std::exchange(Queue().pending, {})) {
        const bool written = CaptureScreenshot(request.path);
        if (written) Log::Info("Screenshot " + request.path);
        if (request.done) request.done(written);
    }
}

} // namespace Engine
