#pragma once
#include "Engine/App/Window.h"
#include "Engine/Core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct AppOptions {
    bool headless = false;         // fixed frame step, as fast as the machine allows
    bool render = true;            // false: no window, no GL (pure simulation)
    double frameStep = 1.0 / 60.0; // headless frame length, seconds
    std::optional<double> seconds; // stop after this much frame time
    std::optional<long> frames;    // stop after this many frames
    std::string screenshotPath;    // non-empty: the last frame is written there as PNG
    WindowOptions window;
};

// The frame loop: events → World::Frame (whose render phase draws the scene, then the interface)
// until the window closes, a stop condition is met or someone calls Quit.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window (when rendering); false when it cannot.
    bool Init();
    int Run();
    static Application* Current();
    static void Quit(int exitCode);
    // Writes the screenshot path of the options after this frame is drawn, then ends the run
    // (for runs that reach the wanted frame by game state rather than a frame count).
    void CaptureFrameAndQuit() { captureRequested_ = true; }
    // Off: frames are simulated but not drawn (a capture far into a run draws only its own frame).
    void SetDrawing(bool on) { drawing_ = on; }

    Window* window() const { return window_.get(); }
    const AppOptions& options() const { return options_; }
    long framesRun() const { return framesRun_; }
    long framesDrawn() const { return framesDrawn_; }

    Event<int, int> onRenderScene;   // drawable width and height; the 3D renderer draws here
    Event<> onAfterFrame;            // after the buffer swap (captures, diagnostics)

private:
    void RenderPhase();
    void PollEvents();
    bool StopConditionMet(long frames, double time) const;

    AppOptions options_;
    std::unique_ptr<Window> window_;
    bool quit_ = false;
    bool captureRequested_ = false;
    int exitCode_ = 0;
    long framesRun_ = 0;
    long framesDrawn_ = 0;
    double timeRun_ = 0;
    double frameDt_ = 0;
    bool captured_ = false;
    bool drawing_ = true;
};

} // namespace Engine
