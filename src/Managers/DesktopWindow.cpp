/*
 * Puts the window back at its stored place on start, then looks at it once per keepInterval and
 * stores its bounds when they have changed. kept_ holds the bounds last seen, which Start() sets
 * and Keep() compares against.
 */
#include "Managers/DesktopWindow.h"

#include "Constants/PrefsConstants.h"
#include "Engine/App/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Managers/DesktopSettings.h"

namespace Korvane::Managers {
namespace {

using Engine::PlayerPrefs;

constexpr const char* kX = Constants::PrefsConstants::prefs_window_x;
constexpr const char* kY = Constants::PrefsConstants::prefs_window_y;
constexpr const char* kWidth = Constants::PrefsConstants::prefs_window_width;
constexpr const char* kHeight = Constants::PrefsConstants::prefs_window_height;

Engine::Window* GameWindow() {
    Engine::Application* app = Engine::Application::Current();
    return app ? app->window() : nullptr;
}

} // namespace

void DesktopWindow::Start() {
    Engine::Window* window = GameWindow();
    // The width stands for all four values, since Keep() writes them together.
    if (!window || Engine::Window::Offscreen() || !PlayerPrefs::HasKey(kWidth)) return;
    const Engine::WindowBounds stored{PlayerPrefs::GetInt(kX), PlayerPrefs::GetInt(kY), PlayerPrefs::GetInt(kWidth),
                                      PlayerPrefs::GetInt(kHeight)};
    if (!window->SetBounds(stored)) Engine::Log::Info("The window's last place is on no display now: it opens centred");
    // Reads back where the window really is, so one that opened centred does not overwrite the
    // stored place until it is moved or resized.
    kept_ = window->Bounds();
}

void DesktopWindow::Update() {
    // Comes before the interval test because a key press is reported for one frame only.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F11)) DesktopSettings::ToggleFullscreen();
    if (Engine::Time::unscaledTime() < nextKeep_) return;
    nextKeep_ = Engine::Time::unscaledTime() + keepInterval;
    Keep();
}

void DesktopWindow::Keep() {
    Engine::Window* window = GameWindow();
    // Full screen bounds are not stored, so the window's own size survives.
    if (!window || Engine::Window::Offscreen() || window->IsFullscreen()) return;
    const Engine::WindowBounds now = window->Bounds();
    if (now == kept_) return;
    kept_ = now;
    PlayerPrefs::SetInt(kX, now.x);
    PlayerPrefs::SetInt(kY, now.y);
    PlayerPrefs::SetInt(kWidth, now.width);
    PlayerPrefs::SetInt(kHeight, now.height);
    PlayerPrefs::Save();
}

} // namespace Korvane::Managers
