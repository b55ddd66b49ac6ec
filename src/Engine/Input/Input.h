#pragma once
#include "Engine/Input/KeyCode.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A pressed pointer. Positions are in window pixels, y down. The mouse is pointer −1 (while its
// left button is held); touches are numbered from 0 in the order the fingers went down, a new
// finger taking the smallest free number.
struct Pointer {
    int id = -1;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Device input as the game reads it, frame by frame. The platform layer (SdlInput) and tests feed
// it through the Set… calls; what was fed between two frames shows from the next frame's start.
// A press and release between the same two frames shows as pressed for one frame.
class Input {
public:
    static constexpr int kMousePointer = -1;

    // ---- reading ----
    static bool GetKey(KeyCode key);      // held this frame
    static bool GetKeyDown(KeyCode key);  // went down at this frame's start
    static bool GetKeyUp(KeyCode key);    // went up at this frame's start
    static bool anyKey();
    static bool anyKeyDown();
    static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); } // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

    // Named axes in −1..1: "Horizontal" (left/right arrows, A/D, the pad's left stick and d-pad)
    // and "Vertical" (down/up arrows, S/W, the same, up positive). The raw value is the input
    // with the largest magnitude as it is now; the smoothed one moves keys and d-pad towards
    // their target at 3 per second (unscaled time) and jumps to 0 when the direction reverses.
    // An unknown name reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // A game pad's stick, dead zone applied (y positive downwards); 0 without a pad.
    static float GetGamepadAxis(GamepadAxis axis);

    static glm::vec2 mousePosition();
    static bool mousePresent();           // the mouse has reported a position
    static glm::vec2 mouseScrollDelta();  // wheel notches since the previous frame, up positive
    // Text typed since the previous frame (UTF-8, as the keyboard layout and input method give it).
    static std::string_view inputString();
    // Files and folders dropped onto the window since the previous frame, as full paths.
    static std::span<const std::string> droppedFiles();
    static std::span<const Pointer> pointers(); // the mouse pointer (if pressed) first, then touches
    static int touchCount();
    static const Pointer& GetTouch(int index); // touches only; index below touchCount()

    // In units of gravity, device frame: the sensor where there is one; otherwise x is the pad's
    // left stick, else the mouse's place across the window (−1 at the left edge, 1 at the right,
    // 0 before the mouse is seen); y is 0 and z makes the vector one unit long, downwards.
    static glm::vec3 acceleration();

    static glm::vec2 screenSize();
    static bool applicationPaused();

    // ---- feeding (platform layer and tests) ----
    static void SetKey(KeyCode key, bool down);
    static void SetMousePosition(glm::vec2 position);
    static void AddMouseScroll(glm::vec2 notches);
    static void AddText(std::string_view utf8);
    static void AddDroppedFile(std::string path);
    static void SetTouch(std::int64_t fingerId, glm::vec2 position, bool down);
    static void SetGamepadConnected(bool connected);
    static void SetGamepadAxis(GamepadAxis axis, float value);
    static void SetSensorAcceleration(std::optional<glm::vec3> gravityUnits);
    static void SetScreenSize(glm::vec2 size);
    // Overrides a named axis (raw and smoothed) until cleared with nothing.
    static void SetSimulatedAxis(std::string_view name, std::optional<float> value);
    // Raises the application pause or resume once per change; pausing releases every key,
    // button and touch, as the device stops reporting them.
    static void SetApplicationPaused(bool paused);
    // Forgets every device state (tests).
    static void Reset();

    // Applies what was fed since the last frame; the runtime calls it at each frame's start.
    static void BeginFrame();

private:
    static KeyCode MouseKey(int button);
};

} // namespace Engine
