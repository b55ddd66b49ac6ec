/*
 * Runs the frame loop and ties the window, the world and screen captures together. Init must come
 * before Run when rendering: it opens the window and hooks RenderPhase into the world, so drawing
 * happens inside World::Frame. Run repeats events, one world step and pacing until a quit request,
 * a signal or a frame or time limit ends it, then returns the exit code. The static Quit reaches
 * the instance through a file-level pointer.
 */
#include "Engine/App/Application.h"

#include "Engine/App/FramePacer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/ScreenCapture.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <epoxy/gl.h>

namespace Engine {
namespace {
Application* current = nullptr;
constexpr double kMaxFrameSeconds = 0.1; // a stall must not become one huge game step

// A signal handler may do very little, so it only stores the number in this type, which is made
// for that, and Run reads it between frames.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

// Ctrl-C and SIGTERM end the run after the current frame, with or without a window; a second
// signal falls back to the default action, so a stuck frame can still be killed.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
} // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {
    current = this;
    // SDL would turn the signals into a quit event that only a window's event loop reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

Application::~Application() {
    // The callback captures this, so it is cleared before the window and the object it uses go
    // away.
    World::Get().renderPhase = nullptr;
    ScreenCapture::SetServing(false);
    window_.reset();
    // A later Application may have taken the slot, and its entry must stay.
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::Quit(int exitCode) {
    if (!current) return;
    current->quit_ = true;
    current->exitCode_ = exitCode;
}

bool Application::Init() {
    if (options_.render) {
        window_ = Window::Create(options_.window);
        if (!window_) return false;
        World::Get().renderPhase = [this] { RenderPhase(); };
        ScreenCapture::SetServing(true);
        onRenderScene.Subscribe([](int width, int height) {
            RenderTexture::SetScreenSize(width, height);
            RenderPipeline::RenderFrame();
        });
    }
    return true;
}

void Application::RenderPhase() {
    if (!drawing_) return;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    glViewport(0, 0, w, h);
    glClearColor(0.02f, 0.01f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    onRenderScene.Invoke(w, h);
    window_->BeginGui();
    World::Get().DispatchOnGUI();
    window_->EndGui();
    ScreenCapture::ServeRequests();
    // The totals grow only after World::Frame returns, so the frame being drawn is added here to
    // tell whether it is the last: with a limit of 10 and 9 frames done, 9 + 1 meets it.
    if (!options_.screenshotPath.empty() &&
        (captureRequested_ || StopConditionMet(framesRun_ + 1, timeRun_ + frameDt_))) {
        captured_ = ScreenCapture::CaptureScreenshot(options_.screenshotPath);
        if (captured_) Log::Info("Wrote " + options_.screenshotPath);
        if (captureRequested_) quit_ = true;
    }
    // Captures come before the swap, after which the back buffer's contents are undefined.
    window_->Present();
    ++framesDrawn_;
}

void Application::PollEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window_->ProcessEvent(e);
        SdlInput::ProcessEvent(e); // also raises the application's pause and resume
        if (e.type == SDL_QUIT) quit_ = true;
    }
}

bool Application::StopConditionMet(long frames, double time) const {
    if (options_.frames && frames >= *options_.frames) return true;
    // Summed steps can land a hair under the limit; the slack keeps rounding from adding one more
    // frame.
    if (options_.seconds && time >= *options_.seconds - 1e-9) return true;
    return false;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const double refresh = window_ ? window_->RefreshRate() : 60.0;
    FramePacer pacer(refresh);
    int vSyncCount = 0;
    // Cleared before the handlers go in, so a signal from an earlier run does not end this one.
    stopSignal = 0;
    CatchStopSignals();
    while (!quit_ && !StopConditionMet(framesRun_, timeRun_)) {
        PollEvents();
        if (stopSignal) {
            Log::Info("Stopped by signal " + std::to_string(int(stopSignal)));
            // The shell's convention for an end by signal: SIGINT, number 2, gives 130.
            exitCode_ = 128 + stopSignal;
            break;
        }
        // A quit found while polling ends the run without simulating another frame.
        if (quit_) break;
        // Headless runs keep this fixed step, so their game time does not depend on the machine's
        // speed; other runs replace it with measured time.
        double dt = options_.frameStep;
        if (!options_.headless) {
            auto now = Clock::now();
            dt = std::min(kMaxFrameSeconds, std::chrono::duration<double>(now - last).count());
            last = now;
        }
        frameDt_ = dt;
        World::Get().Frame(dt);
        onAfterFrame.Invoke();
        ++framesRun_;
        timeRun_ += dt;
        if (!options_.headless) {
            // Every second refresh: half the display's rate, also where the swap interval is ignored.
            if (QualitySettings::vSyncCount() != vSyncCount) {
                vSyncCount = QualitySettings::vSyncCount();
                pacer.SetRate(refresh / vSyncCount);
                if (window_) window_->SetSwapInterval(vSyncCount);
            }
            pacer.Wait();
        }
    }
    // A missing screenshot turns a successful exit into 1, but keeps an error code that is already
    // set.
    if (!options_.screenshotPath.empty() && !captured_) {
        Log::Error("No frame was captured to " + options_.screenshotPath);
        if (exitCode_ == 0) exitCode_ = 1;
    }
    return exitCode_;
}

} // namespace Engine
