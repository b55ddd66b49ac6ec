/*
 * Collects what devices report between frames and turns it into a steady per-frame view. The Set
 * and Add calls write into one State, created on first use; that first use also subscribes
 * BeginFrame to the World's frame start. Keys, touches, scroll, text and dropped files wait there
 * until BeginFrame publishes them, while mouse position, pad axes, sensor, screen size, simulated
 * axes and the pause flag can be read at once. BeginFrame settles keys and fingers before it
 * builds the pointers and axes from them.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr float kAxisSensitivity = 3.0f; // per second, towards a pressed direction
constexpr float kAxisGravity = 3.0f;     // per second, back to rest
constexpr float kStickDeadZone = 0.19f;
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

struct KeyState {
    bool physical = false;     // as the device last reported it
    bool pressedSince = false; // a press was reported since the last frame
    bool held = false;         // as this frame sees it
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};

// One touch, kept until the frame after it was shown as ended. finger is the device's id, while
// pointer.id is the small number handed out by FreeTouchId. Entries are created only by a touch
// going down, which is why both press flags start true.
struct Finger {
    Finger(std::int64_t id, glm::vec2 position) : finger(id), latest(position) {}
    std::int64_t finger;
    glm::vec2 latest;
    bool physicalDown = true;
    bool pressedSince = true;
    bool active = false; // shown as a pointer
    bool ended = false;  // shown as ended this frame; forgotten at the next
    Pointer pointer;
};

struct AxisDef {
    std::string_view name;
    KeyCode negative, positive, altNegative, altPositive, padNegative, padPositive;
    GamepadAxis stick;
    float stickSign;
};

const std::array<AxisDef, 2> kAxes = {{
    {"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, KeyCode::GamepadDpadLeft,
     KeyCode::GamepadDpadRight, GamepadAxis::LeftX, 1.0f},
    {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, KeyCode::GamepadDpadDown,
     KeyCode::GamepadDpadUp, GamepadAxis::LeftY, -1.0f},
}};

struct State {
    std::array<KeyState, kKeyCount> keys{};
    glm::vec2 mouse{0.0f};
    glm::vec2 mouseAtFrame{0.0f};
    bool mouseSeen = false;
    glm::vec2 scrollPending{0.0f};
    glm::vec2 scroll{0.0f};
    std::string textPending, text;
    std::vector<std::string> droppedPending, dropped;
    std::vector<Finger> fingers;
    std::vector<Pointer> pointers; // the mouse pointer (if any) first, then touches
    std::size_t touchStart = 0;
    bool padConnected = false;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> pad{};
    std::optional<glm::vec3> sensor;
    glm::vec2 screen{0.0f};
    std::array<float, kAxes.size()> smoothed{};
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, float, std::less<>> simulated;
    bool paused = false;
};

// The callback calls S() again through BeginFrame, so it may run only once hooked is initialized.
// Reset assigns a new State but leaves hooked alone, so the subscription is made once.
State& S() {
    static State state;
    static const bool hooked = [] {
        World::Get().onBeginFrame.Subscribe([] { Input::BeginFrame(); });
        return true;
    }();
    (void)hooked;
    return state;
}

// No range check: Count lies one past the end of the array, so the public calls turn it away
// first.
KeyState& Key(KeyCode k) { return S().keys[static_cast<std::size_t>(k)]; }
bool Held(KeyCode k) { return Key(k).held; }

// Rescales what lies outside the dead zone to 0..1, so the output rises from 0 instead of jumping
// at the edge. For example 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -0.595 gives -0.5.
float DeadZone(float v) {
    float a = std::abs(v);
    if (a < kStickDeadZone) return 0.0f;
    return std::copysign(std::min(1.0f, (a - kStickDeadZone) / (1.0f - kStickDeadZone)), v);
}

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + std::copysign(step, to - from);
}

// Opposite directions held together cancel to 0.
float Digital(const AxisDef& a) {
    float negative = Held(a.negative) || Held(a.altNegative) || Held(a.padNegative) ? 1.0f : 0.0f;
    float positive = Held(a.positive) || Held(a.altPositive) || Held(a.padPositive) ? 1.0f : 0.0f;
    return positive - negative;
}

float Analog(const AxisDef& a) {
    const State& s = S();
    return s.padConnected ? DeadZone(s.pad[static_cast<std::size_t>(a.stick)]) * a.stickSign : 0.0f;
}

float Larger(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

// Leaves index at kAxes.size() when the name is unknown, so callers test the pointer before using
// index.
const AxisDef* FindAxis(std::string_view name, std::size_t& index) {
    for (index = 0; index < kAxes.size(); ++index)
        if (kAxes[index].name == name) return &kAxes[index];
    return nullptr;
}

// Makes at most one transition per key and frame. A tap that starts and ends between frames 9 and
// 10 becomes held with downFrame 10 and is released with upFrame 11, because the branch that takes
// the press skips the release check.
void UpdateKeys(State& s, std::int64_t frame) {
    for (KeyState& k : s.keys) {
        if (!k.held && k.pressedSince) {
            k.held = true;
            k.downFrame = frame;
        } else if (k.held && !k.physical) {
            k.held = false;
            k.upFrame = frame;
        }
        k.pressedSince = false;
    }
}

// Fingers shown as ended still count as active, so their number stays taken until they are erased.
// With 0 and 2 in use, the next finger gets 1.
int FreeTouchId(const State& s) {
    int id = 0;
    while (std::any_of(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.active && f.pointer.id == id; }))
        ++id;
    return id;
}

void UpdateFingers(State& s) {
    // Erasing first frees the numbers of touches that ended last frame for fingers that begin now.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
    for (Finger& f : s.fingers) {
        Pointer& p = f.pointer;
        if (!f.active) {
            f.active = true;
            // f is already active here, but its default id of -1 matches no candidate, so it does
            // not block a number for itself.
            p = Pointer{FreeTouchId(s), f.latest, glm::vec2(0.0f), TouchPhase::Began};
        } else {
            p.deltaPosition = f.latest - p.position;
            p.position = f.latest;
            // pressedSince keeps the touch going for one more frame when the finger was lifted,
            // pressed and lifted again between two frames.
            if (!f.physicalDown && !f.pressedSince) {
                p.phase = TouchPhase::Ended;
                f.ended = true;
            } else {
                p.phase = p.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
            }
        }
        f.pressedSince = false;
    }
}

void UpdatePointers(State& s, std::int64_t frame) {
    s.pointers.clear();
    const KeyState& left = Key(KeyCode::Mouse0);
    const glm::vec2 delta = s.mouse - s.mouseAtFrame;
    // Began is tested before held because a button that has just gone down is also held.
    if (left.downFrame == frame) s.pointers.push_back({Input::kMousePointer, s.mouse, glm::vec2(0.0f), TouchPhase::Began});
    else if (left.held) s.pointers.push_back({Input::kMousePointer, s.mouse, delta, delta != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary});
    else if (left.upFrame == frame) s.pointers.push_back({Input::kMousePointer, s.mouse, delta, TouchPhase::Ended});
    // Advanced whether or not the button is held, so a drag's delta covers one frame and not the
    // way since the last click.
    s.mouseAtFrame = s.mouse;
    s.touchStart = s.pointers.size();
    for (const Finger& f : s.fingers) s.pointers.push_back(f.pointer);
}

void UpdateAxes(State& s) {
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
        float target = Digital(kAxes[i]);
        float& v = s.smoothed[i];
        if (target != 0.0f && v != 0.0f && std::signbit(target) != std::signbit(v)) v = 0.0f; // reversing snaps
        v = MoveTowards(v, target, (target != 0.0f ? kAxisSensitivity : kAxisGravity) * dt);
    }
}

} // namespace

// ---- reading ------------------------------------------------------------------------------------

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count && Key(key).held; }
bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::Count && Key(key).downFrame == Time::frameCount();
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::Count && Key(key).upFrame == Time::frameCount();
}

bool Input::anyKey() {
    const auto& keys = S().keys;
    return std::any_of(keys.begin(), keys.end(), [](const KeyState& k) { return k.held; });
}

bool Input::anyKeyDown() {
    const auto& keys = S().keys;
    const std::int64_t frame = Time::frameCount();
    return std::any_of(keys.begin(), keys.end(), [&](const KeyState& k) { return k.downFrame == frame; });
}

KeyCode Input::MouseKey(int button) {
    switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::None;
    }
}

float Input::GetAxisRaw(std::string_view name) {
    const State& s = S();
    if (auto it = s.simulated.find(name); it != s.simulated.end()) return it->second;
    std::size_t i = 0;
    const AxisDef* a = FindAxis(name, i);
    return a ? Larger(Analog(*a), Digital(*a)) : 0.0f;
}

// The stick bypasses smoothing: at 0.5 it wins over a key still easing through 0.3. On equal
// magnitudes Larger keeps its first argument, the stick.
float Input::GetAxis(std::string_view name) {
    const State& s = S();
    if (auto it = s.simulated.find(name); it != s.simulated.end()) return it->second;
    std::size_t i = 0;
    const AxisDef* a = FindAxis(name, i);
    return a ? Larger(Analog(*a), s.smoothed[i]) : 0.0f;
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    const State& s = S();
    if (!s.padConnected || axis == GamepadAxis::Count) return 0.0f;
    return DeadZone(s.pad[static_cast<std::size_t>(axis)]);
}

glm::vec2 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return S().mouseSeen; }
glm::vec2 Input::mouseScrollDelta() { return S().scroll; }

std::string_view Input::inputString() { return S().text; }

std::span<const std::string> Input::droppedFiles() { return S().dropped; }
// The span points into State, which UpdatePointers rebuilds, so it must not be kept past the next
// BeginFrame. The same holds for references from GetTouch.
std::span<const Pointer> Input::pointers() { return S().pointers; }
int Input::touchCount() { return static_cast<int>(S().pointers.size() - S().touchStart); }
const Pointer& Input::GetTouch(int index) { return S().pointers.at(S().touchStart + static_cast<std::size_t>(index)); }

glm::vec3 Input::acceleration() {
    const State& s = S();
    if (s.sensor) return *s.sensor;
    float x = 0.0f;
    // A connected pad wins even with its stick centred; the mouse is then ignored.
    if (s.padConnected) x = DeadZone(s.pad[static_cast<std::size_t>(GamepadAxis::LeftX)]);
    else if (s.mouseSeen && s.screen.x > 0) x = std::clamp(s.mouse.x / s.screen.x * 2.0f - 1.0f, -1.0f, 1.0f);
    return {x, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x * x))};
}

glm::vec2 Input::screenSize() { return S().screen; }
bool Input::applicationPaused() { return S().paused; }

// ---- feeding ------------------------------------------------------------------------------------

void Input::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    KeyState& k = Key(key);
    k.physical = down;
    // A release leaves this flag set, so UpdateKeys can still show a short tap.
    if (down) k.pressedSince = true;
}

void Input::SetMousePosition(glm::vec2 position) {
    State& s = S();
    // Without this the first report would show as a jump from (0, 0).
    if (!s.mouseSeen) s.mouseAtFrame = position;
    s.mouse = position;
    s.mouseSeen = true;
}

void Input::AddMouseScroll(glm::vec2 notches) { S().scrollPending += notches; }

void Input::AddText(std::string_view utf8) { S().textPending += utf8; }

void Input::AddDroppedFile(std::string path) { S().droppedPending.push_back(std::move(path)); }

void Input::SetTouch(std::int64_t fingerId, glm::vec2 position, bool down) {
    State& s = S();
    // Skips touches already shown as ended, so a device id that is reused before they are erased
    // starts a fresh touch.
    auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.finger == fingerId && !f.ended; });
    if (it == s.fingers.end()) {
        if (down) s.fingers.emplace_back(fingerId, position);
        return;
    }
    it->latest = position;
    if (down && !it->physicalDown) it->pressedSince = true;
    it->physicalDown = down;
}

void Input::SetGamepadConnected(bool connected) {
    State& s = S();
    s.padConnected = connected;
    // Clears old deflections so that they do not reappear when a pad connects again.
    if (!connected) s.pad.fill(0.0f);
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::Count) return;
    S().pad[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::SetSensorAcceleration(std::optional<glm::vec3> gravityUnits) { S().sensor = gravityUnits; }
void Input::SetScreenSize(glm::vec2 size) { S().screen = size; }

void Input::SetSimulatedAxis(std::string_view name, std::optional<float> value) {
    State& s = S();
    if (value) s.simulated.insert_or_assign(std::string(name), std::clamp(*value, -1.0f, 1.0f));
    else if (auto it = s.simulated.find(name); it != s.simulated.end()) s.simulated.erase(it);
}

void Input::SetApplicationPaused(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    // Set before the World is told, so handlers that read applicationPaused() see the new value.
    s.paused = paused;
    if (paused) {
        // Clears only the device side; held keys and shown touches then end through the next
        // BeginFrame, which gives the game its key-up and Ended.
        for (KeyState& k : s.keys) k.physical = false;
        for (Finger& f : s.fingers) f.physicalDown = false;
    }
    World::Get().ApplicationPause(paused);
}

void Input::Reset() {
    State& s = S();
    s = State{};
}

void Input::BeginFrame() {
    State& s = S();
    const std::int64_t frame = Time::frameCount();
    UpdateKeys(s, frame);
    s.scroll = s.scrollPending;
    s.scrollPending = glm::vec2(0.0f);
    // Swapping hands over the pending text without copying it; the clear then drops last frame's
    // text from the pending side.
    s.text.swap(s.textPending);
    s.textPending.clear();
    s.dropped.swap(s.droppedPending);
    s.droppedPending.clear();
    UpdateFingers(s);
    UpdatePointers(s, frame);
    UpdateAxes(s);
}

} // namespace Engine
