/*
 * Shows a message canvas, animates it from a coroutine, and separately copies log messages to a
 * rotating file. Awake finds and hides the canvas and adds the log listener, so it has to run
 * before Show, which enables the canvas and starts Indicate. Close only raises a flag; Indicate
 * sees it at its next step and disables the canvas.
 */
#include "UI/LoaderInformer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace {

const char* LevelName(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Info: return "info";
    case Engine::LogLevel::Warning: return "warning";
    case Engine::LogLevel::Error: return "error";
    }
    return "";
}

} // namespace

void LoaderInformer::Awake() {
    Singletone = this;
    canvas = GetComponent<Engine::Canvas>();
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (Engine::Button* b = closeBtn.get()) b->onClick.Subscribe([self = Engine::Ref<LoaderInformer>(this)] {
        if (self) self->Close();
    });
    try {
        if (logPath.empty()) logPath = Engine::DataFolders::Cache() / kLogFileName;
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("No log file: ") + e.what());
        // The overlay works without a file; log_ stays null, which tells OnDestroy that there is
        // no listener to remove.
        return;
    }
    // The file is shared with the listener, which the log may call from any thread.
    log_ = std::make_shared<Engine::RotatingLogFile>(logPath);
    // The listener captures the file and not this, so it needs nothing from the overlay when it is
    // called.
    logListener_ = Engine::Log::AddListener([file = log_](Engine::LogLevel level, const std::string& message) {
        file->Append(std::string(LevelName(level)) + ": " + message + "\n===================\n");
    });
}

void LoaderInformer::OnDestroy() {
    if (log_) Engine::Log::RemoveListener(logListener_);
    // A newer overlay may have taken the pointer over in its Awake; only the current holder clears
    // it.
    if (Singletone == this) Singletone = nullptr;
}

bool LoaderInformer::IsShown() const { return canvas && canvas->enabled(); }

void LoaderInformer::Show(const std::string& text, bool showLoadingIndicator, std::function<void()> updateAction) {
    stop = false;
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(true);
    if (Engine::Text* t = Text.get()) t->text = text;
    if (Engine::Image* indicator = LoadingIndicator.get()) indicator->gameObject().SetActive(showLoadingIndicator);
    // Left running, the earlier loop would go on calling its own updateAction and advance the
    // phase a second time per step.
    StopCoroutine(indicating_);
    // Without the indicator the message stays until it is closed.
    indicating_ = StartCoroutine(Indicate(showLoadingIndicator ? std::move(updateAction) : std::function<void()>{}));
}

Engine::Routine LoaderInformer::Indicate(std::function<void()> updateAction) {
    while (!stop) {
        co_await Engine::WaitForSecondsRealtime{0.05}; // real time: it also turns while the game is paused
        // Close may have come during the wait; without this test updateAction would run once more
        // after it.
        if (stop) break;
        if (updateAction) updateAction();
        // Ten degrees per 0.05 s make a full turn in 36 steps, about 1.8 s. The absolute sine
        // gives two pulses per turn: alpha is 0.35 at 0 and 180 degrees and 1.0 at 90 and 270.
        rotation += 10.0f;
        if (rotation >= 360.0f) rotation = 0.0f;
        // Our images do not turn: the indicator pulses with the phase instead.
        if (Engine::Image* indicator = LoadingIndicator.get())
            indicator->color.a = 0.35f + 0.65f * std::abs(std::sin(rotation * 3.14159265f / 180.0f));
    }
    if (Engine::Canvas* c = canvas.get()) c->SetEnabled(false);
}
