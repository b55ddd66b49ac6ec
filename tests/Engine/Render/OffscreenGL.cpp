/*
 * Opens one window for the whole test process on the first request and lets a test that uses the
 * fixture skip itself when there is no GL context.
 */
#include "OffscreenGL.h"

#include "Engine/App/Window.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderTexture.h"

#include <memory>

namespace TestSupport {

bool OffscreenGL::Ensure(int width, int height) {
    static std::unique_ptr<Engine::Window> window;
    static bool tried = false;
    // Only the first call's size counts, and a failed attempt is not repeated: later calls just
    // return false.
    if (!tried) {
        tried = true;
        Engine::WindowOptions options;
        options.title = "tests";
        options.width = width;
        options.height = height;
        options.vsync = false;
        window = Engine::Window::Create(options);
        if (window) Engine::RenderTexture::SetScreenSize(width, height);
    }
    return window && Engine::GraphicsDevice::Available();
}

void OffscreenGL::SetUp() {
    if (!Ensure()) GTEST_SKIP() << "no GL context";
}

} // namespace TestSupport
