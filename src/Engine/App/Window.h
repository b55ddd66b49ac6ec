#pragma once
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

// A window's place on the desktop, in screen coordinates.
struct WindowBounds {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowBounds&) const = default;
};

struct WindowOptions {
    std::string title = "Korvane";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool gles = false; // an OpenGL ES 3.0 context (the phones' API) instead of desktop GL 3.3 core
};

// The SDL2 window with an OpenGL 3.3 core or OpenGL ES 3.0 context (an offscreen one under
// SDL_VIDEODRIVER=offscreen)
// and Dear ImGui set up on it with DejaVu Sans (Latin and Cyrillic).
class Window {
public:
    // Returns nothing, with the reason in the log, when no window or context can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Forwards an event to ImGui; true when ImGui wants the input for itself.
    bool ProcessEvent(const SDL_Event& event);
    void BeginGui();
    void EndGui();  // draws the interface over the scene
    void Present(); // shows the frame
    void DrawableSize(int& width, int& height) const;
    SDL_Window* sdlWindow() const { return window_; }
    static bool Offscreen();
    // Frames a second of the display the window is on (60 when the display does not say).
    double RefreshRate() const;
    // Waits for `count` display refreshes per shown frame where vertical sync is on (1 where the
    // driver knows no other).
    void SetSwapInterval(int count);
    // Full screen on the window's display at its own mode, or back to the window; false (with the
    // reason in the log) when the display refuses, and the window stays as it was.
    bool SetFullscreen(bool on);
    bool IsFullscreen() const;
    // Where the window is while it is a window.
    WindowBounds Bounds() const;
    // Moves and sizes the window; false, leaving it, when the place lies on no display.
    bool SetBounds(const WindowBounds& bounds);

private:
    Window() = default;
    bool vsync_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
};

} // namespace Engine
