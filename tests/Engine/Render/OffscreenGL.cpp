#include "OffscreenGL.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderTexture.h"

#include <SDL2/SDL.h>

namespace TestSupport {

bool OffscreenGL::Ensure(int width, int height) {
    static SDL_Window* window = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("tests", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !SDL_GL_CreateContext(window)) return false;
        Engine::GraphicsDevice::OnContextCreated(Engine::GraphicsApi::OpenGL33);
        Engine::RenderTexture::SetScreenSize(width, height);
    }
    return Engine::GraphicsDevice::Available();
}

void OffscreenGL::SetUp() {
    if (!Ensure()) GTEST_SKIP() << "no GL context";
}

} // namespace TestSupport
