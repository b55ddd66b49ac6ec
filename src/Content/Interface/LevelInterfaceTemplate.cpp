/*
 * Builds a level's interface under one root: a virtual camera, and a canvas with layers from the
 * race display to the screenshot mode. The template's builder first creates SplineCarUIModule and
 * hands it to one Build function per layer, which links its component with the module so that the
 * parts can reach each other. Widgets are wired into the components by pointer, and clicks come
 * back through Refs tested before use. The end screen and the pause menu are built at once but
 * switched off, while the components that drive them sit on parents left active.
 */
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceKit.h"
#include "Content/Registration.h"
#include "Characters/SplineCar.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/CameraNoise.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "UI/Modules/SplineCarModules/AccelControl.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/ControlsHint.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"
#include "UI/Modules/SplineCarModules/RadioUI.h"
#include "UI/Modules/SplineCarModules/ScreenshotMenuUI.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"
#include "UIUtils/CanvasGroupASetterCurve.h"
#include "UIUtils/DragPanel.h"
#include "UIUtils/TextFitters.h"

namespace Korvane::Content {
namespace {

using namespace UI::Modules::SplineCarModules;
using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A big number over its small caption.
Engine::Text& Counter(GameObject& parent, const std::string& name, const std::string& captionKey, glm::vec2 offset) {
    // The value takes the upper 110 units and the caption the 36 below it, within a group 150
    // high. Only the value is returned, and BuildHud finds the group as its parent, so the value
    // must stay a direct child.
    auto& group = K::Node(parent, name, kTop, offset, {340, 150});
    auto& value = K::Figure(K::Node(group, "Value", kTop, {0, 0}, {340, 110}), "0", 96, TextAnchor::MiddleCenter, K::kWhite, true);
    value.shadowColor = {0.0f, 0.4f, 0.6f, 0.55f};
    value.shadowOffset = {0, 3};
    K::Label(K::Node(group, "Caption", kTop, {0, 110}, {340, 36}), captionKey, 24, TextAnchor::MiddleCenter, K::kDim);
    return value;
}

void BuildHud(GameObject& canvas, SplineCarUIModule& module) {
    auto& go = K::Fill(canvas, "MainUI");
    auto& hud = go.AddComponent<MainUI>();
    hud.module = &module;
    module.mainUI = &hud;

    auto& bar = K::Fill(go, "Progress");
    // Fill gives a stretched rectangle; the new anchors pin it to the canvas's top edge. The width
    // delta of -240 leaves 120 free at each side, so on a canvas 1920 wide the bar is 1680 wide, 6
    // high and 26 below the top.
    auto& barRect = *bar.GetComponent<Engine::RectTransform>();
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.anchoredPosition = {0, 26};
    barRect.sizeDelta = {-240, 6};
    K::Flat(bar, {1, 1, 1, 0.14f}).style.cornerRadius = 3;
    auto& fill = K::Fill(bar, "Fill");
    auto& fillRect = *fill.GetComponent<Engine::RectTransform>();
    // With both horizontal anchors at 0 the fill starts without width, and the pivot on its left
    // edge lets any width it is given grow to the right.
    fillRect.anchorMax = {0, 1};
    fillRect.pivot = {0, 0.5f};
    K::Flat(fill, K::kCyan).style.cornerRadius = 3;
    hud.progressContainer = &barRect;
    hud.whiteProgressImage = &fillRect;

    // The counters are 340 wide and their centres 380 apart, which leaves 40 units free in the
    // middle.
    hud.scoresLabel = &Counter(go, "Scores", "hud.score", {-190, 48});
    hud.comboLabel = &Counter(go, "Combo", "hud.combo", {190, 48});
    hud.scoresGo = &hud.scoresLabel->transform().parent()->gameObject();
    hud.comboGo = &hud.comboLabel->transform().parent()->gameObject();

    // A dark and a light label for the same line: the dark one is 2 units further right and down
    // and is created first, so it lies beneath the other as its shadow. That works only while both
    // hold the same text.
    hud.blackInfoLabel = &K::Label(K::Node(go, "InfoBlack", kTop, {2, 210}, {1400, 40}), "", 28, TextAnchor::MiddleCenter,
                                   {0, 0, 0, 0.7f});
    hud.whiteInfoLabel = &K::Label(K::Node(go, "InfoWhite", kTop, {0, 208}, {1400, 40}), "", 28, TextAnchor::MiddleCenter,
                                   {0.9f, 0.95f, 1.0f, 0.9f});
}

// Taps on either half of the screen step a lane; tilt needs no widget.
void BuildControls(GameObject& canvas, SplineCarUIModule& module) {
    auto& go = K::Fill(canvas, "ControlUI");
    auto& control = go.AddComponent<ControlUI>();
    module.controlUI = &control;

    auto& tapsGo = K::Fill(go, "Taps");
    auto& taps = tapsGo.AddComponent<TapsJoystickControl>();
    taps.controlUI = &control; // the car's lane step and range, and the step reaching it at once
    control.tapsControl = &taps;
    for (int side = 0; side < 2; ++side) {
        auto& half = K::Node(tapsGo, side == 0 ? "Left" : "Right", {side == 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, {0, 0});
        auto& rect = *half.GetComponent<Engine::RectTransform>();
        // The left half is anchored from 0 to 0.5 of the width, the right one from 0.5 to 1. The
        // node's size of zero adds nothing to the anchors, so each covers exactly its half at any
        // canvas width.
        rect.anchorMin = {side * 0.5f, 0.0f};
        rect.anchorMax = {side * 0.5f + 0.5f, 1.0f};
        rect.pivot = {0.5f, 0.5f};
        // Fully transparent, so nothing is seen, but the half has an area for the pointer to hit.
        K::Flat(half, {0, 0, 0, 0});
        auto& trigger = half.AddComponent<Engine::EventTrigger>();
        // The handler keeps a Ref and tests it, so a press after the control is gone does nothing.
        // The side is copied along with it, since the loop variable moves on.
        Engine::Ref<TapsJoystickControl> target(taps);
        trigger.pointerDown.Subscribe([target, side](Engine::PointerEventData&) {
            if (!target) return;
            if (side == 0) target->MoveLeft();
            else target->MoveRight();
        });
    }
    // Both ways of steering start switched off, and ControlUI holds a pointer to each; the halves
    // take no taps until this object is active.
    tapsGo.SetActive(false);

    auto& tiltGo = K::Fill(go, "Tilt");
    auto& tilt = tiltGo.AddComponent<AccelControl>();
    tilt.controlUI = &control;
    control.accelControl = &tilt;
    tiltGo.SetActive(false);
}

void BuildControlsHint(GameObject& canvas, SplineCarUIModule& module) {
    auto& go = K::Node(canvas, "ControlsHint", {0.5f, 1.0f}, {0, -56}, {1500, 76}); // below the car
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    // Hidden by its alpha and not by switching the object off, so the ControlsHint on the same
    // object stays active.
    group.alpha = 0;
    K::Glass(go, 18);
    auto& hint = go.AddComponent<ControlsHint>();
    hint.module = &module;
    hint.group = &group;
    hint.label = &K::Label(K::Fill(go, "Text"), "", 30, TextAnchor::MiddleCenter, K::kWhite);
}

void BuildOrbit(GameObject& canvas, SplineCarUIModule& module) {
    auto& go = K::Fill(canvas, "OrbitalCamera");
    // A clear image over the whole canvas as the area to drag on. It is created after the tap
    // halves and so lies over them while active.
    K::Flat(go, {0, 0, 0, 0});
    auto& orbit = go.AddComponent<OrbitalCameraUI>();
    orbit.Module = &module;
    orbit.DragPanel = &go.AddComponent<UIUtils::DragPanel>();
    module.orbitalCameraUI = &orbit;
    go.SetActive(false);
}

// Below the end screen's panel while a radio plays: the next track and its countdown, and Next; over
// the race, a skipped track's message. Returns the Next button.
Engine::Button& BuildRadioStrip(GameObject& endScreen, GameObject& canvas, SplineCarUIModule& module) {
    // RadioUI gets a host of its own under the canvas. The strip hangs in the end screen, which is
    // switched off during the race, and a component placed there could not show the notice at that
    // time.
    auto& host = K::Fill(canvas, "RadioUI");
    auto& radio = host.AddComponent<RadioUI>();
    radio.module = &module;

    // Ending 12 above the canvas's bottom and 72 high, the strip begins at 996 of 1080, just under
    // the end screen's panel, which ends at 990.
    auto& strip = K::Node(endScreen, "RadioNext", {0.5f, 1.0f}, {0, -12}, {1040, 72});
    K::Glass(strip, 18);
    radio.nextLine = &K::Label(K::Node(strip, "Line", {0.0f, 0.5f}, {30, 0}, {760, 60}), "", 28, TextAnchor::MiddleLeft, K::kCyan);
    auto& next = K::GlassButton(strip, "Next", "radio.next", {1.0f, 0.5f}, {-110, 0}, {190, 60}, {0.5f, 0.12f, 0.45f, 0.9f});
    Engine::Ref<RadioUI> target(radio);
    next.onClick.Subscribe([target] { if (target) target->GoOn(); });
    radio.nextStrip = &strip;
    // The strip is seen only when it and the end screen holding it are both active.
    strip.SetActive(false);

    auto& notice = K::Node(host, "RadioNotice", kTop, {0, 262}, {1100, 70}); // below the track's caption
    K::Glass(notice, 16);
    radio.noticeLine = &K::Label(K::Fill(notice, "Text"), "", 28, TextAnchor::MiddleCenter, {1.0f, 0.75f, 0.45f, 1.0f});
    radio.noticeLine->wrap = true;
    radio.noticeBox = &notice;
    notice.SetActive(false);
    return next;
}

void BuildEndScreen(GameObject& canvas, SplineCarUIModule& module) {
    auto& host = K::Fill(canvas, "EndScreenUI");
    auto& end = host.AddComponent<EndScreenUI>();
    end.module = &module;
    module.endScreenUI = &end;

    // This child is the part that is switched off below; EndScreenUI stays on the host and so
    // remains active while the screen is hidden.
    auto& screen = K::Fill(host, "EndScreen");
    // Starting at 0 lets the screen fade in from nothing once it is switched on.
    screen.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& fader = screen.AddComponent<UIUtils::CanvasGroupASetterCurve>();
    fader.lerpSpeed = 2.5f;
    fader.curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    end.groupAlphaSetter = &fader;
    K::Flat(K::Fill(screen, "Backdrop"), {0.0f, 0.0f, 0.03f, 0.6f});

    auto& panel = K::Node(screen, "Panel", kCentre, {0, 90}, {1040, 720}); // below the display's numbers
    K::Glass(panel, 24);
    end.trackInfoLabel = &K::Label(K::Node(panel, "Track", kTop, {0, 40}, {960, 44}), "", 32, TextAnchor::MiddleCenter, K::kDim);

    auto& stats = K::Fill(panel, "Stats");
    end.statsGo = &stats;
    for (int i = 0; i < 3; ++i) {
        // The slots stand at x = -190, 0 and 190; being 170 wide, they leave 20 units between
        // them.
        const glm::vec2 at{-190.0f + 190.0f * static_cast<float>(i), i == 1 ? 110.0f : 135.0f}; // the middle one raised
        auto& slot = K::Node(stats, "StarSlot" + std::to_string(i), kTop, at, {170, 170});
        auto& empty = slot.AddComponent<Engine::Image>();
        empty.texture = InterfaceArt::Star();
        empty.color = {1, 1, 1, 0.16f};
        // The filled star lies over the dim one in the same slot, so switching it on covers the
        // empty star. They are stored from left to right, which makes index 0 the leftmost.
        auto& star = K::Fill(slot, "Star");
        auto& filled = star.AddComponent<Engine::Image>();
        filled.texture = InterfaceArt::Star();
        filled.color = i == 1 ? K::kMagenta : K::kCyan;
        star.SetActive(false);
        end.stars.push_back(&star);
    }
    // The first line is points out of the points the planned crystals were worth.
    const char* names[3] = {"Points", "Combo", "Total"};
    const char* captions[3] = {"end.points", "end.combo", "end.total"};
    // The three arrays run in step: entry i of values points at the field of EndScreenUI that
    // receives the number label of row i. Reordering one array alone would put a number beside the
    // wrong caption.
    Engine::Ref<Engine::Text>* values[3] = {&end.beatsCountValue, &end.comboValue, &end.scoresValue};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 310, 386 and 462: 64 of height and 12 between them.
        const float y = 310.0f + 76.0f * static_cast<float>(i);
        K::Label(K::Node(stats, std::string(names[i]) + "Caption", kTop, {-200, y}, {360, 64}), captions[i], 34,
                 TextAnchor::MiddleLeft, K::kDim);
        *values[i] = &K::Figure(K::Node(stats, std::string(names[i]) + "Value", kTop, {200, y}, {360, 64}), "0",
                               i == 2 ? 52.0f : 40.0f, TextAnchor::MiddleRight, K::kWhite, true);
    }
    auto& saveFailed = K::Label(K::Node(panel, "SaveFailed", kTop, {0, 560}, {960, 44}), "", 28, TextAnchor::MiddleCenter,
                                {1.0f, 0.55f, 0.35f, 1.0f});
    saveFailed.gameObject().SetActive(false);
    end.saveFailedLabel = &saveFailed;
    // Starts empty and switched off like the label before it; EndScreenUI gets the pointer through
    // which to fill and show it.
    auto& newBest = K::Label(K::Node(panel, "NewBest", kTop, {0, 92}, {960, 56}), "", 40, TextAnchor::MiddleCenter,
                             K::kMagenta, true);
    newBest.gameObject().SetActive(false);
    end.newBestLabel = &newBest;
    Engine::Ref<EndScreenUI> target(end);
    auto& restart = K::GlassButton(panel, "Restart", "common.restart", {0.5f, 1.0f}, {-210, -50}, {380, 110}, {0.5f, 0.12f, 0.45f, 0.9f});
    restart.onClick.Subscribe([target] { if (target) target->Restart(); });
    auto& toMenu = K::GlassButton(panel, "Menu", "common.menu", {0.5f, 1.0f}, {210, -50}, {380, 110});
    toMenu.onClick.Subscribe([target] { if (target) target->GoToMenu(); });
    // Called from here because the strip is a child of this screen and the navigation list below
    // needs its Next button.
    Engine::Button& next = BuildRadioStrip(screen, canvas, module);
    // Left/Right between them (a radio's Next first, so Enter goes on), Enter presses, Escape goes
    // back to the menu.
    auto& nav = screen.AddComponent<Engine::NavigationGroup>();
    nav.items = {&next, &restart, &toMenu};
    nav.onBack.Subscribe([target] { if (target) target->GoToMenu(); });
    screen.SetActive(false);
}

// Two bars: the pause sign.
void PauseSign(GameObject& button, float alpha) {
    // Two bars 14 wide, centred at -14 and 14, leave a gap of 14 between them.
    for (int i = 0; i < 2; ++i)
        K::Flat(K::Node(button, "Bar" + std::to_string(i), kCentre, {i == 0 ? -14.0f : 14.0f, 0}, {14, 44}), {1, 1, 1, alpha})
            .style.cornerRadius = 3;
}

void BuildPause(GameObject& canvas, SplineCarUIModule& module) {
    auto& go = K::Fill(canvas, "PauseUI");
    auto& pause = go.AddComponent<PauseUI>();
    pause.module = &module;
    module.pauseUI = &pause;
    // One Ref serves the handlers of this layer; each takes its own copy, which remains valid to
    // test after this function has returned.
    Engine::Ref<PauseUI> target(pause);

    // The empty caption key gives a bare button, onto which PauseSign puts its two bars.
    auto& button = K::GlassButton(go, "PauseButton", "", {1, 0}, {-48, 48}, {110, 110});
    PauseSign(button.gameObject(), 1.0f);
    button.onClick.Subscribe([target] { if (target) target->ShowPauseMenu(); });
    pause.pauseButton = &button.gameObject();
    // A second pause button in the same corner, smaller and fainter, and switched off at first.
    // Both buttons open the same menu.
    auto& quiet = K::GlassButton(go, "PauseCinematicButton", "", {1, 0}, {-40, 40}, {90, 90}, {0.04f, 0.05f, 0.13f, 0.25f});
    // The fill passed to GlassButton does not reach the border, which comes with kBorder's alpha
    // of 0.85 and has to be faded separately.
    quiet.style.borderColor.a = 0.25f;
    PauseSign(quiet.gameObject(), 0.35f);
    quiet.onClick.Subscribe([target] { if (target) target->ShowPauseMenu(); });
    pause.pauseCinematicButton = &quiet.gameObject();
    quiet.gameObject().SetActive(false);

    // The menu is an object of its own below PauseUI, so switching it off leaves the component and
    // the pause buttons untouched.
    auto& menu = K::Fill(go, "PauseMenu");
    pause.menuCanvasGroup = &menu.AddComponent<Engine::CanvasGroup>();
    pause.alphaLerpSpeed = 8;
    K::Flat(K::Fill(menu, "Backdrop"), {0.01f, 0.0f, 0.05f, 0.62f});
    auto& panel = K::Node(menu, "Panel", kCentre, {0, 70}, {720, 760}); // grown downwards: the first buttons stay put
    K::Glass(panel, 24);
    K::Label(K::Node(panel, "Title", kTop, {0, 40}, {640, 90}), "pause.title", 64, TextAnchor::MiddleCenter, K::kWhite, true);
    // The four buttons step by 140 units, 110 of height and 30 between, so the last one ends at
    // 700 of the panel's 760.
    auto& resume = K::GlassButton(panel, "Resume", "pause.resume", kTop, {0, 170}, {560, 110}, {0.06f, 0.3f, 0.4f, 0.9f});
    resume.onClick.Subscribe([target] { if (target) target->HidePauseMenu(); });
    auto& restart = K::GlassButton(panel, "Restart", "common.restart", kTop, {0, 310}, {560, 110});
    restart.onClick.Subscribe([target] { if (target) target->Restart(); });
    auto& toMenu = K::GlassButton(panel, "Menu", "common.menu", kTop, {0, 450}, {560, 110});
    toMenu.onClick.Subscribe([target] { if (target) target->GoToMenu(); });
    auto& screenshots = K::GlassButton(panel, "Screenshot", "pause.screenshot_mode", kTop, {0, 590}, {560, 110});
    screenshots.onClick.Subscribe([target] { if (target) target->ScreenshotMode(); });
    // Keys and pad: Up/Down between the buttons, Enter presses, Escape resumes.
    auto& nav = menu.AddComponent<Engine::NavigationGroup>();
    nav.items = {&resume, &restart, &toMenu, &screenshots};
    nav.onBack.Subscribe([target] { if (target) target->HidePauseMenu(); });
    menu.SetActive(false);

    // A sibling of the menu and not its child, so it can show while the menu is switched off;
    // being created later, it is drawn over it.
    auto& countdown = K::Node(go, "Countdown", kCentre, {0, 0}, {400, 300});
    pause.timerObject = &countdown;
    auto& label = K::Figure(countdown, "3", 96, TextAnchor::MiddleCenter, K::kWhite, true);
    label.shadowColor = {0.0f, 0.5f, 0.7f, 0.6f};
    label.shadowOffset = {0, 4};
    pause.timerLabel = &label;
    countdown.SetActive(false);
}

// Over everything while open: a drag anywhere turns the camera; the bar below takes pictures.
void BuildScreenshotMenu(GameObject& canvas, SplineCarUIModule& module) {
    // The hint, the message and the buttons are children of this full-screen drag area, so they
    // are drawn above it.
    auto& go = K::Fill(canvas, "ScreenshotMenu");
    K::Flat(go, {0, 0, 0, 0}); // the drag area
    auto& menu = go.AddComponent<ScreenshotMenuUI>();
    menu.module = &module;
    menu.menuGroup = &go.AddComponent<Engine::CanvasGroup>();
    module.screenshotMenuUI = &menu;
    Engine::Ref<ScreenshotMenuUI> target(menu);

    auto& hint = K::Node(go, "Hint", kTop, {0, 40}, {1300, 70});
    K::Glass(hint, 18);
    // The fitter sits on the glass box and points at the label inside it; the hint comes from the
    // string tables, so its length depends on the language.
    auto& fitter = hint.AddComponent<UIUtils::TextContentFitter>();
    fitter.target = &K::Label(K::Fill(hint, "Text"), "shots.hint",
                              26, TextAnchor::MiddleCenter, K::kDim);
    fitter.padding = 60;
    menu.messageLabel = &K::Label(K::Node(go, "Message", kTop, {0, 130}, {1300, 50}), "", 28, TextAnchor::MiddleCenter, K::kCyan);

    constexpr glm::vec2 kBottom{0.5f, 1.0f};
    auto& take = K::GlassButton(go, "Take", "shots.take", kBottom, {-330, -60}, {300, 100}, {0.06f, 0.3f, 0.4f, 0.9f});
    take.onClick.Subscribe([target] { if (target) target->TakeScreenshot(); });
    auto& share = K::GlassButton(go, "Share", "shots.open_folder", kBottom, {0, -60}, {300, 100});
    share.onClick.Subscribe([target] { if (target) target->ShareLastScreenshot(); });
    menu.shareButton = &share.gameObject();
    auto& back = K::GlassButton(go, "Back", "common.back", kBottom, {330, -60}, {300, 100});
    back.onClick.Subscribe([target] { if (target) target->CloseMenu(); });
    // Enter (or the pad's south button) presses the focused button, Escape (east) goes back.
    auto& nav = go.AddComponent<Engine::NavigationGroup>();
    nav.items = {&take, &share, &back};
    nav.onBack.Subscribe([target] { if (target) target->CloseMenu(); });

    // Forward, back, left and right held down on screen, as on a phone.
    struct Pad { const char* name; const char* caption; glm::vec2 at; float forward, right; };
    // Each pad drives one axis and has 0 for the other. They lie like arrow keys, Forward above
    // Backward and Left and Right at its sides; steps of 120 leave 20 units between buttons 100
    // wide.
    for (const Pad& pad : {Pad{"Forward", "shots.pad_forward", {-760, -250}, 1, 0}, Pad{"Backward", "shots.pad_back", {-760, -130}, -1, 0},
                           Pad{"Left", "shots.pad_left", {-880, -130}, 0, -1}, Pad{"Right", "shots.pad_right", {-640, -130}, 0, 1}}) {
        auto& button = K::GlassButton(go, pad.name, pad.caption, kBottom, pad.at, {100, 100});
        auto& hold = button.gameObject().AddComponent<Engine::EventTrigger>();
        // The pad is captured by value, because the list it comes from is gone by the time the
        // handler runs. Pressing Left, with forward 0 and right -1, skips MoveForward and calls
        // MoveRight(-1).
        hold.pointerDown.Subscribe([target, pad](Engine::PointerEventData&) {
            if (!target) return;
            if (pad.forward != 0) target->MoveForward(pad.forward);
            if (pad.right != 0) target->MoveRight(pad.right);
        });
        // Letting go sends 0 for the pad's own axis only. With Forward and Left both held,
        // releasing Left calls MoveRight(0) and leaves the forward value as it was.
        hold.pointerUp.Subscribe([target, pad](Engine::PointerEventData&) {
            if (!target) return;
            if (pad.forward != 0) target->MoveForward(0);
            if (pad.right != 0) target->MoveRight(0);
        });
    }
}

} // namespace

void RegisterLevelInterfaceTemplates() {
    // The module has to exist before the layers, since each Build function below takes it and
    // stores a pointer to it or into it.
    Engine::Templates::Register(kLevelInterfaceTemplate, [](GameObject& root) {
        auto& module = root.AddComponent<SplineCarUIModule>();
        auto& vcamGo = GameObject::Create("VirtualCamera");
        vcamGo.transform().SetParent(&root.transform(), false);
        auto& vcam = vcamGo.AddComponent<Engine::VirtualCamera>();
        vcam.fieldOfView = 62;
        vcamGo.AddComponent<Engine::CameraNoise>();
        module._virtualCamera = &vcam;

        // The canvas hangs beside the camera under the same root, so the whole interface belongs
        // to one object tree.
        auto& canvas = GameObject::Create("Canvas");
        canvas.transform().SetParent(&root.transform(), false);
        canvas.AddComponent<Engine::Canvas>();
        // Drawing order: display, steering, orbit area, end screen, the pause layer, the screenshot mode.
        BuildHud(canvas, module);
        BuildControls(canvas, module);
        BuildControlsHint(canvas, module);
        BuildOrbit(canvas, module);
        BuildEndScreen(canvas, module);
        BuildPause(canvas, module);
        BuildScreenshotMenu(canvas, module);
    });
}

} // namespace Korvane::Content
