/*
 * Brings up SDL video, an OpenGL context and Dear ImGui together, and takes them down again in the
 * destructor. Create hands out a window only when both the SDL window and its context exist; the
 * destructor skips whichever of them was never made. A frame goes through ProcessEvent for its
 * events, BeginGui, the interface calls, EndGui and then Present. The gles_ flag picks the ImGui
 * renderer backend in each of these steps, so it must not change after Create.
 */
#include "Engine/App/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/FontLibrary.h"

#include <SDL.h>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_opengles3.h>
#include <imgui_impl_sdl.h>

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver leaks a little by itself and is unloaded before the leak check runs, which leaves
// its leaks nameless and impossible to tell from ours: keep its libraries loaded to the end.
int PinGraphicsLibrary(dl_phdr_info* info, std::size_t, void*) {
    // The main program is usually listed with an empty name and is skipped. RTLD_NOLOAD loads
    // nothing new: it only lets RTLD_NODELETE be added to a library that is already in memory.
    const char* name = info->dlpi_name;
    if (name && *name && (std::strstr(name, "GL") || std::strstr(name, "dri") || std::strstr(name, "gallium") ||
                          std::strstr(name, "LLVM") || std::strstr(name, "glapi")))
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero tells dl_iterate_phdr to carry on with the next library.
    return 0;
}
void PinGraphicsLibraries() { dl_iterate_phdr(&PinGraphicsLibrary, nullptr); }
#else
void PinGraphicsLibraries() {}
#endif

} // namespace

double Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60.0;
}

bool Window::Offscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // SDL applies these attributes to windows and contexts made later, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The private constructor rules out make_unique. Owning the object from here on lets each
    // early return below clean up through the destructor.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Log::Error(std::string("Cannot open the game window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(std::string("Cannot create an ") + (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") +
                   " context: " + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Comes after the context is made, as creating it is what brings in the driver's libraries.
    PinGraphicsLibraries();
    // An offscreen window has no display refresh to wait for. The result is kept so that
    // SetSwapInterval leaves the interval at 0 when syncing is off.
    w->vsync_ = options.vsync && !Offscreen();
    SDL_GL_SetSwapInterval(w->vsync_ ? 1 : 0);
    w->gles_ = options.gles;
    GraphicsDevice::OnContextCreated(options.gles ? GraphicsApi::OpenGLES30 : GraphicsApi::OpenGL33);
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (Offscreen() ? " (offscreen)" : ""));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // layout comes from the game, not from a file beside the binary
    FontLibrary::Load(*io.Fonts, DataFolders::Assets() / "fonts");
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
    if (w->gles_) ImGui_ImplOpenGLES3_Init("#version 300 es");
    else ImGui_ImplOpenGL3_Init("#version 330 core");
    return w;
}

Window::~Window() {
    if (context_) {
        GraphicsDevice::OnContextDestroyed(); // GPU objects go while their context is current
        if (gles_) ImGui_ImplOpenGLES3_Shutdown();
        else ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        // Works on the font atlas, so it must come before the ImGui context that holds the atlas
        // is destroyed.
        FontLibrary::Clear(*ImGui::GetIO().Fonts);
        ImGui::DestroyContext();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts the users of each subsystem, so this balances the one successful start in Create,
    // also when the window or context failed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

bool Window::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    ImGuiIO& io = ImGui::GetIO();
    return io.WantCaptureMouse || io.WantCaptureKeyboard;
}

// Measured in pixels, which can exceed the window's size in screen coordinates on a high-DPI
// display.
void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::BeginGui() {
    // Both backends go before ImGui::NewFrame, which relies on the display size and input that the
    // SDL one supplies.
    if (gles_) ImGui_ImplOpenGLES3_NewFrame();
    else ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndGui() {
    ImGui::Render();
    if (gles_) ImGui_ImplOpenGLES3_RenderDrawData(ImGui::GetDrawData());
    else ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetSwapInterval(int count) {
    if (!vsync_) return;
    if (SDL_GL_SetSwapInterval(count) != 0) SDL_GL_SetSwapInterval(1);
}

bool Window::SetFullscreen(bool on) {
    if (on == IsFullscreen()) return true;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("The display cannot switch ") + (on ? "to full screen" : "back to a window") + ": " +
                     SDL_GetError());
        return false;
    }
    return true;
}

// The desktop flag includes the plain full-screen bit, so either kind of full screen counts.
bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

WindowBounds Window::Bounds() const {
    WindowBounds b;
    SDL_GetWindowPosition(window_, &b.x, &b.y);
    SDL_GetWindowSize(window_, &b.width, &b.height);
    return b;
}

bool Window::SetBounds(const WindowBounds& b) {
    // Too small a size is refused before anything about the window changes.
    if (b.width < 320 || b.height < 200) return false;
    // Its middle must lie on a display, or the window would open out of reach.
    const SDL_Point middle{b.x + b.width / 2, b.y + b.height / 2};
    // A 1280 by 720 window at (100, 50) has its middle at (740, 410), inside a 1920 by 1080
    // display at the origin. A window hanging partly over the edge still passes.
    bool onDisplay = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&middle, &r)) onDisplay = true;
    }
    if (!onDisplay) return false;
    SDL_SetWindowSize(window_, b.width, b.height);
    SDL_SetWindowPosition(window_, b.x, b.y);
    return true;
}

} // namespace Engine
