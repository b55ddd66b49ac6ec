/*
 * Translates SDL events into calls on Input and keeps the SDL devices open that produce some of
 * them. ProcessEvent switches on the event type, maps SDL's codes to the engine's through small
 * lookup functions, and passes the result on; codes without a counterpart become None or Count,
 * which Input ignores. Game pads are opened and closed as SDL reports them coming and going, and
 * the accelerometer is looked for on the first event after video is up. Touch positions depend on
 * the window size, so that is refreshed before they are converted.
 */
#include "Engine/Input/SdlInput.h"

#include "Engine/Input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Letters, digits and function keys are mapped by offset, which needs KeyCode to list A to Z,
// Alpha0 to Alpha9 and F1 to F12 without gaps and in order. For example SDLK_d is 3 past SDLK_a
// and becomes the third value after KeyCode::A. SDL_Keycode follows the keyboard layout, not the
// physical position of the key.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape; // the phone's back button
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

KeyCode FromPadButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::GamepadSouth;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::GamepadEast;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::GamepadWest;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::GamepadNorth;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::GamepadBack;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::GamepadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::GamepadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::GamepadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::GamepadDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::GamepadDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::GamepadDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::GamepadDpadRight;
    default: return KeyCode::None;
    }
}

// Axes not listed, such as the triggers, become Count, which SetGamepadAxis drops.
GamepadAxis FromPadAxis(Uint8 a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    default: return GamepadAxis::Count;
    }
}

// The open controllers. Each handle is owned here from PadAdded until PadRemoved closes it; SDL
// reports axes and buttons only for controllers that have been opened.
std::vector<SDL_GameController*>& Pads() {
    static std::vector<SDL_GameController*> pads;
    return pads;
}

// Takes a device index, unlike PadRemoved, which takes an instance id: SDL fills the same event
// field differently for the two events. If opening fails, the connected state still follows the
// pads already in the list.
void PadAdded(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) Pads().push_back(pad);
    Input::SetGamepadConnected(!Pads().empty());
}

void PadRemoved(SDL_JoystickID instance) {
    auto& pads = Pads();
    std::erase_if(pads, [&](SDL_GameController* pad) {
        // The id must be read before the close, since the handle is invalid afterwards.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instance) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    // Input has a single pad state, so it stays connected as long as one controller is left.
    Input::SetGamepadConnected(!pads.empty());
}

// The first accelerometer, opened once when SDL's video is up (phones have one, desktops rarely).
void OpenAccelerometerOnce() {
    static bool tried = false;
    // Returns without setting tried while video is down, so later events check again.
    if (tried || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Set before the attempt, so a failed start of the sensor subsystem or a device without an
    // accelerometer is not retried on each event.
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
}

// Leaves the last known size in place when the id no longer names a window. The size is in the
// same units as SDL's mouse coordinates, which lets Input::acceleration divide one by the other.
void RefreshScreenSize(Uint32 windowId) {
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
}

// Mapped by name because SDL numbers the middle button 2 and the right one 3, while Mouse1 is the
// right button and Mouse2 the middle.
void MouseButton(Uint8 button, bool down) {
    KeyCode key = button == SDL_BUTTON_LEFT ? KeyCode::Mouse0
                : button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1
                : button == SDL_BUTTON_MIDDLE ? KeyCode::Mouse2 : KeyCode::None;
    Input::SetKey(key, down);
}

// Losing focus and going to the background can both be reported for one switch away;
// SetApplicationPaused ignores the second, so the World hears of it once.
void WindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::SetApplicationPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Input::SetApplicationPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Input::SetScreenSize({static_cast<float>(w.data1), static_cast<float>(w.data2)});
        break;
    default: break;
    }
}

} // namespace

void SdlInput::ProcessEvent(const SDL_Event& e) {
    OpenAccelerometerOnce();
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeats are skipped because each would count as a new press, even for a key that a
        // pause has just released.
        if (!e.key.repeat) Input::SetKey(FromSdlKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // SDL can also synthesize mouse events from touches; without this test one finger would
        // act as both a touch and the mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive as touches
        RefreshScreenSize(e.motion.windowID);
        Input::SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Moves the pointer first, so the click lands where the button changed even if no motion
        // event came before it.
        Input::SetMousePosition({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        MouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped direction SDL reports the wheel values inverted, so the sign is turned
        // back.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::AddMouseScroll(glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip);
        break;
    }
    case SDL_TEXTINPUT: Input::AddText(e.text.text); break;
    case SDL_DROPFILE:
        // SDL hands over ownership of the path. AddDroppedFile receives its own std::string, so
        // the buffer can be freed right after.
        if (e.drop.file) {
            Input::AddDroppedFile(e.drop.file);
            SDL_free(e.drop.file);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // the mouse arrives as the mouse
        RefreshScreenSize(e.tfinger.windowID);
        // SDL gives finger positions as fractions of the window: 0.5 across a width of 1920
        // becomes 960. Motion counts as down, so only a finger-up event lifts the touch.
        Input::SetTouch(static_cast<std::int64_t>(e.tfinger.fingerId),
                        glm::vec2(e.tfinger.x, e.tfinger.y) * Input::screenSize(), e.type != SDL_FINGERUP);
        break;
    case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
        // The lowest value, -32768, comes out slightly below -1 and is clamped by SetGamepadAxis.
        Input::SetGamepadAxis(FromPadAxis(e.caxis.axis), static_cast<float>(e.caxis.value) / 32767.0f);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        Input::SetKey(FromPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_SENSORUPDATE: {
        SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
        if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) break;
        // SDL gives the reaction to gravity in m/s²; the game reads the pull, in units of gravity.
        const float* d = e.sensor.data;
        // A device lying face up reports about +9.81 on z, which becomes about -1, the same as the
        // fallback in Input::acceleration gives at rest.
        Input::SetSensorAcceleration(glm::vec3(d[0], d[1], d[2]) * (-1.0f / SDL_STANDARD_GRAVITY));
        break;
    }
    case SDL_WINDOWEVENT: WindowEvent(e.window); break;
    case SDL_APP_WILLENTERBACKGROUND: Input::SetApplicationPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Input::SetApplicationPaused(false); break;
    default: break;
    }
}

} // namespace Engine
