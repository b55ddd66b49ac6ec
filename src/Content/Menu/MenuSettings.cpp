/*
 * Builds the settings button and the panel it opens. BuildPanel creates one SettingsUI and one key
 * group, and two Column helpers then lay out the rows, giving each setting's component its control
 * and the shared SettingsUI. Controls join the key group as they are created, so the order of
 * calls is both the order on screen and the order of the keys. The folder picker comes last,
 * covering the panel and using a key group of its own. The menu's screens must be built
 * beforehand, because the open button is appended to their key groups.
 */
#include "Content/Menu/MenuSettings.h"

#include "Content/Interface/InterfaceKit.h"
#include "Content/Interface/ListScreenKit.h"
#include "Content/Interface/TrackScreenTemplates.h"
#include "Content/Menu/Showroom.h"
#include "Effects/BloomSetter.h"
#include "Effects/CamQualitySetter.h"
#include "Effects/GaussianBlur.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Shader.h"
#include "Engine/Services/Advertising.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Stepper.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "UI/AvCalibrationUI.h"
#include "UI/CloudFolderUI.h"
#include "UI/CloudSaveUI.h"
#include "UI/FileBrowserUI.h"
#include "UI/MenuScreen.h"
#include "UI/PersonalizedAdsUI.h"
#include "UI/SettingsListElements.h"
#include "UI/SettingsStepElements.h"
#include "UI/SettingsSwitchElements.h"
#include "UI/SettingsUI.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/CanvasGroupASetter.h"
#include "UIUtils/PageView.h"

#include <vector>

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

// Wide enough for two columns of 760: the left one runs from 40 to 800 and the right one from 840
// to 1600, which leaves 40 at either edge. Changing this width means changing the columns' x and
// the row width too.
constexpr glm::vec2 kPanelSize{1640, 1010};
// Row n starts at 140 + 60n, below the title and hint. Rows are 56 high, so neighbours are 4
// apart.
constexpr float kRowTop = 140.0f;
constexpr float kRowPitch = 60.0f;
constexpr glm::vec2 kControlSize{400, 54};
constexpr glm::vec4 kControlFill{0.05f, 0.08f, 0.2f, 0.92f};

// One column of captioned rows; each row's control joins the panel's keys in order.
struct Column {
    // The references must outlive the column, which is a short-lived helper in BuildPanel. Both
    // columns share one key group and one SettingsUI and differ in their x and their row count.
    GameObject& panel;
    Engine::NavigationGroup& nav;
    UI::SettingsUI& settings;
    float x;
    // The next free slot. Row and Message both take one, and none is given back, so a message line
    // pushes the rows after it down.
    int row = 0;

    // Takes the next slot and returns the empty row for a control on its right side. The third row
    // of a column, for example, has row = 2 and lands at 140 + 120 = 260. The caption serves as
    // the node's name and as the phrase key. The row itself does not join the keys; whoever adds
    // the control does that.
    GameObject& Row(const std::string& caption) {
        auto& go = K::Node(panel, caption, {0.0f, 0.0f}, {x, kRowTop + kRowPitch * static_cast<float>(row++)}, {760, 56});
        // The caption has 340 of the row's 760 and the control takes the right 400. Shrinking
        // keeps a long translation from running under the control.
        K::Label(K::Node(go, "Caption", {0.0f, 0.5f}, {0, 0}, {340, 56}), caption, 28, TextAnchor::MiddleLeft).shrinkToFit = true;
        return go;
    }
    // A dim line under the row before: what an action there reported.
    Engine::Text& Message() {
        auto& go = K::Node(panel, "Message", {0.0f, 0.0f}, {x, kRowTop + kRowPitch * static_cast<float>(row++)}, {760, 50});
        auto& message = K::Label(go, "", 24, TextAnchor::MiddleRight, K::kDim);
        message.shrinkToFit = true;
        return message;
    }
    // For rows whose control is a single button. The click is left to the caller, which also puts
    // its component on the button's own object.
    Engine::Button& Action(const std::string& caption, const std::string& label) {
        GameObject& row = Row(caption);
        auto& button = K::GlassButton(row, "Action", label, {1.0f, 0.5f}, {0, 0}, kControlSize);
        nav.items.emplace_back(&button);
        return button;
    }
    template <class Control>
    Control& Add(GameObject& row, Control& control) {
        // Gives dropdowns, toggles and steppers the same look and registers them for the keys. A
        // control that skips this step can still be shown, but the keys would pass it by.
        control.color = kControlFill;
        control.style = {K::kBorder, 1.2f, 12.0f};
        nav.items.emplace_back(&control);
        (void)row;
        return control;
    }
    template <class Element>
    Element& List(const std::string& caption, std::vector<std::string> optionKeys) {
        // Element can be any component with `dropdown` and `settingsUI` members. It sits on the
        // same object as the dropdown, and is returned for callers that must adjust it further, as
        // BuildAudioDevice does.
        GameObject& row = Row(caption);
        auto& go = K::Node(row, "List", {1.0f, 0.5f}, {0, 0}, kControlSize);
        auto& dropdown = Add(row, go.AddComponent<Engine::Dropdown>());
        dropdown.SetOptionKeys(std::move(optionKeys));
        dropdown.fontSize = 26;
        auto& element = go.AddComponent<Element>();
        element.dropdown = &dropdown;
        element.settingsUI = &settings;
        return element;
    }
    template <class Element>
    Element& Switch(const std::string& caption) {
        GameObject& row = Row(caption);
        // The box is 54 wide but starts where the wider controls start: 54 - 400 = -346 from the
        // right edge puts its left side 400 from that edge, in line with the lists and steppers.
        auto& go = K::Node(row, "Switch", {1.0f, 0.5f}, {54 - kControlSize.x, 0}, {54, 54});
        auto& toggle = Add(row, go.AddComponent<Engine::Toggle>());
        auto& element = go.AddComponent<Element>();
        element.toggle = &toggle;
        element.settingsUI = &settings;
        return element;
    }
    template <class Element>
    Element& Steps(const std::string& caption, float step) {
        GameObject& row = Row(caption);
        auto& go = K::Node(row, "Steps", {1.0f, 0.5f}, {0, 0}, kControlSize);
        auto& stepper = Add(row, go.AddComponent<Engine::Stepper>());
        stepper.fontSize = 26;
        auto& element = go.AddComponent<Element>();
        element.stepper = &stepper;
        // The amount one press changes, in the setting's own unit: 0.1 for the volumes, for
        // instance, but 5 for the audio offset.
        element.step = step;
        element.settingsUI = &settings;
        return element;
    }
};

// The list starts without keys because the devices are known only at run time. Their captions are
// written to the options directly, and one key is then set for the first entry, so Entries has to
// put the system default first.
void BuildAudioDevice(Column& column) {
    auto& device = column.List<UI::AudioDeviceUI>("settings.sound_card", {});
    device.dropdown->options = UI::AudioDeviceUI::Captions(device.Entries());
    device.dropdown->SetOptionKeys({"settings.system_default"}); // the devices keep their own names
}

// Adds the start button and its message line under the offset stepper, whose component is passed
// in so that the calibration can reach it.
void BuildCalibration(Column& column, UI::AvOffsetUI& offset) {
    auto& start = column.Action("settings.calibrate", "settings.tap_along");
    auto& calibration = start.gameObject().AddComponent<UI::AvCalibrationUI>();
    calibration.offset = &offset;
    calibration.label = &column.Message();
    calibration.label->SetPhrase({"calibration.prompt"});
    Engine::Ref<UI::AvCalibrationUI> target = &calibration;
    // Running is checked so that a second press during a calibration does not begin it again.
    start.onClick.Subscribe([target] { if (target && !target->Running()) target->Begin(); });
}

// Two buttons share the space of one control: 2 x 194 = 388, which leaves 12 between them within
// the 400. Action makes a single button, so this row is put together by hand and adds both to the
// keys itself, left one first.
void BuildCloudSave(Column& column) {
    GameObject& row = column.Row("settings.saved_games");
    auto& ui = row.AddComponent<UI::CloudSaveUI>();
    auto& buttons = K::Node(row, "Buttons", {1.0f, 0.5f}, {0, 0}, kControlSize);
    auto& upload = K::GlassButton(buttons, "Upload", "settings.upload", {0.0f, 0.5f}, {0, 0}, {194, 54});
    auto& download = K::GlassButton(buttons, "Download", "settings.download", {1.0f, 0.5f}, {0, 0}, {194, 54});
    column.nav.items.emplace_back(&upload);
    column.nav.items.emplace_back(&download);
    // The parent of both buttons, so the component can treat the pair as one.
    ui.buttons = &buttons;
    ui.messageLabel = &column.Message();
    // Lies in the caption's area, from 300 to 330, clear of the buttons that start at 360. The
    // corner radius of 15 is half its size, which makes the square a disc.
    auto& spinner = K::Node(row, "Spinner", {0.0f, 0.5f}, {300, 0}, {30, 30});
    K::Flat(spinner, K::kCyan).style.cornerRadius = 15;
    spinner.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& fader = spinner.AddComponent<UIUtils::CanvasGroupASetter>();
    ui.loaderSpinner = &fader;
    Engine::Ref<UI::CloudSaveUI> target = &ui;
    upload.onClick.Subscribe([target] { if (target) target->SaveToCloud(); });
    download.onClick.Subscribe([target] { if (target) target->LoadFromCloud(); });
}

// Returns the component half wired: its picker and browser are filled in by
// BuildCloudFolderPicker, which must run after the rest of the panel is built. The panel's key
// group is handed over so that the picker can take turns with it.
UI::CloudFolderUI& BuildCloudFolder(Column& column) {
    auto& choose = column.Action("settings.cloud_folder", "settings.cloud_folder.choose");
    auto& ui = choose.gameObject().AddComponent<UI::CloudFolderUI>();
    ui.folderLabel = &column.Message();
    ui.panelNavigation = &column.nav;
    ui.chooseButton = &choose;
    Engine::Ref<UI::CloudFolderUI> target = &ui;
    choose.onClick.Subscribe([target] { if (target) target->OpenPicker(); });
    return ui;
}

// A folder browser over the whole panel, with its own keys while it is open.
void BuildCloudFolderPicker(GameObject& panel, UI::CloudFolderUI& ui) {
    // Same size as the panel and centred on it, so it covers the panel exactly.
    auto& overlay = K::Node(panel, "CloudFolderPicker", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    K::Glass(overlay, 24).color.a = 0.98f;
    K::Label(K::Node(overlay, "Title", {0.5f, 0.0f}, {0, 60}, {1500, 70}), "settings.cloud_folder.title", 40,
             TextAnchor::MiddleCenter, K::kWhite, true);
    K::Label(K::Node(overlay, "Hint", {0.5f, 0.0f}, {0, 108}, {1500, 36}),
             "settings.cloud_folder.hint", 24,
             TextAnchor::MiddleCenter, K::kDim);
    auto& area = K::Node(overlay, "Browser", {0.5f, 0.0f}, {0, 150}, {980, 760});
    // Passed through BuildFileBrowser first and read by ListNavigation afterwards, so these calls
    // cannot change places. The browser's pageView must also be set by then, as it is
    // dereferenced.
    ListScreenParts parts;
    auto& browser = BuildFileBrowser(area, parts, true);
    auto& nav = overlay.AddComponent<Engine::NavigationGroup>();
    browser.navigation = &nav;
    auto& none = K::GlassButton(overlay, "NoFolder", "settings.cloud_folder.none", {0.0f, 1.0f}, {40, -40}, {260, 64});
    auto& cancel = K::GlassButton(overlay, "Cancel", "common.cancel", {1.0f, 1.0f}, {-40, -40}, {260, 64});
    ListNavigation(overlay, nav, *browser.pageView, parts, {&none, &cancel});
    // There are four ways out: choosing a folder uses it, the "none" button stops using one, and
    // both cancel and the back key just close the picker.
    Engine::Ref<UI::CloudFolderUI> target = &ui;
    browser.onFolderChosen.Subscribe([target](const std::filesystem::path& folder) { if (target) target->Use(folder); });
    none.onClick.Subscribe([target] { if (target) target->StopUsing(); });
    cancel.onClick.Subscribe([target] { if (target) target->ClosePicker(); });
    nav.onBack.Subscribe([target] { if (target) target->ClosePicker(); });
    ui.picker = &overlay;
    ui.browser = &browser;
    // Switched off once the wiring is done, so that neither the overlay nor its key group is
    // active before the picker is opened.
    overlay.SetActive(false);
}

// The menu camera follows the bloom and quality settings too, but keeps its own fog: the showroom is small.
GaussianBlur& MenuCameraEffects(const Showroom& showroom) {
    // The camera is dereferenced without a test; BuildPanel calls this only when the showroom has
    // one.
    Engine::GameObject& camera = showroom.camera->gameObject();
    auto& blur = camera.AddComponent<GaussianBlur>();
    blur.shader = Engine::Shader::Find("gaussian_blur");
    blur.opShader = Engine::Shader::Find("gaussian_blur_composite");
    blur._downSampleMode = DownSampleMode::Quarter;
    // Off at the start; SettingsUI receives the blur as its background effect and the quality
    // setter holds it as well.
    blur.SetEnabled(false);
    auto* bloom = camera.GetComponent<Engine::Bloom>();
    if (bloom) {
        auto& strength = camera.AddComponent<Effects::BloomSetter>();
        // The camera's own intensity becomes the high level and half of it the low one: the
        // showroom's 1.6 gives 1.6 and 0.8. Tuning the bloom in BuildCamera therefore moves both.
        strength.intens_high = bloom->intensity;
        strength.intens_low = bloom->intensity * 0.5f;
    }
    auto& quality = camera.AddComponent<Effects::CamQualitySetter>();
    quality.bloomEffect = bloom;
    quality.gaussianBlurEffect = &blur;
    quality.nearerFog = false;
    return blur;
}

// SettingsUI goes on the root while the fading group goes on the panel below it, so hiding the
// panel leaves the open button, another child of the root, in view.
UI::SettingsUI& BuildPanel(GameObject& root, const Showroom& showroom) {
    auto& settings = root.AddComponent<UI::SettingsUI>();
    auto& panel = K::Node(root, "SettingsPanel", {0.5f, 0.5f}, {0, 30}, kPanelSize);
    // Nearly opaque: the screen's own controls must not show through the open panel.
    K::Glass(panel, 24).color.a = 0.95f;
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0;
    auto& nav = panel.AddComponent<Engine::NavigationGroup>();
    settings.group = &group;
    settings.navigation = &nav;
    if (showroom.camera) settings.backgroundBlur = &MenuCameraEffects(showroom);
    Engine::Ref<UI::SettingsUI> target = &settings;
    nav.onBack.Subscribe([target] { if (target) target->HideMenu(); });

    K::Label(K::Node(panel, "Title", {0.5f, 0.0f}, {0, 60}, {1500, 70}), "settings.title", 48, TextAnchor::MiddleCenter, K::kWhite, true);
    K::Label(K::Node(panel, "Hint", {0.5f, 0.0f}, {0, 108}, {1500, 36}),
             "settings.hint", 24, TextAnchor::MiddleCenter, K::kDim);

    // The left column's controls enter the key group first, then the right column's, then Close. A
    // new row goes where it should appear; the rows after it in that column move down by 60.
    Column left{panel, nav, settings, 40};
    left.List<UI::QualityUI>("settings.quality", {"settings.high", "settings.medium", "settings.low", "settings.minimal"});
    left.List<UI::BloomUI>("settings.bloom", {"settings.high", "settings.low"});
    left.List<UI::VsyncUI>("settings.frame_rate", {"settings.every_refresh", "settings.every_second_refresh"});
    left.Steps<UI::ResolutionScalingUI>("settings.resolution", 0.1f);
    left.Switch<UI::BlurUI>("settings.blur");
    left.Switch<UI::SnowUI>("settings.snow");
    left.List<UI::CameraShakeUI>("settings.shake", {"settings.shake.very_high", "settings.shake.high", "settings.shake.medium", "settings.shake.low"});
    left.Steps<UI::CameraDistanceUI>("settings.distance", 0.25f);
    left.Switch<UI::FullscreenUI>("settings.fullscreen");
    left.Switch<UI::ReduceFlashingUI>("settings.reduce_flashing");
    left.Switch<UI::GhostUI>("settings.ghost");

    Column right{panel, nav, settings, 840};
    right.List<UI::ControlUI>("settings.steering", {"settings.tilt", "settings.taps"});
    right.Switch<UI::VibrationUI>("settings.vibration");
    right.Switch<UI::SoundEffectsUI>("settings.sound_effects");
    right.Steps<UI::MusicVolumeUI>("settings.music_volume", 0.1f);
    right.Steps<UI::EffectsVolumeUI>("settings.effects_volume", 0.1f);
    BuildAudioDevice(right);
    // The inner call runs first, so the offset stepper takes its slot above the calibration button
    // and message.
    BuildCalibration(right, right.Steps<UI::AvOffsetUI>("settings.av_offset", 5.0f));
    right.List<UI::LanguageUI>("settings.language", {"language.english", "language.russian"});
    // Only where adverts can be shown at all.
    if (Engine::Advertising::Provider()) right.Switch<UI::PersonalizedAdsUI>("settings.personalised_ads");
    // Kept until the end of the function, where the picker is attached to it.
    UI::CloudFolderUI& cloudFolder = BuildCloudFolder(right);
    BuildCloudSave(right);

    // Under the shorter left column.
    auto& close = K::GlassButton(panel, "Close", "common.close", {0.0f, 1.0f}, {40, -50}, {300, 76});
    close.onClick.Subscribe([target] { if (target) target->HideMenu(); });
    nav.items.emplace_back(&close);
    // Last: drawn over everything else in the panel.
    BuildCloudFolderPicker(panel, cloudFolder);
    return settings;
}

} // namespace

// Needs module.characterScreen and module.levelsScreen to be set already: a missing screen, or one
// without a key group, is skipped silently and its keys would not reach the settings button.
void BuildMenuSettings(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom) {
    auto& root = K::Fill(canvas, "Settings");
    auto& open = K::GlassButton(root, "SettingsButton", "settings.open", {1.0f, 1.0f}, {-60, -60}, {320, 70});
    UI::SettingsUI& settings = BuildPanel(root, showroom);
    Engine::Ref<UI::SettingsUI> target = &settings;
    open.onClick.Subscribe([target] { if (target) target->ToggleMenu(); });
    // Reached by the keys from the two screens the panel belongs to.
    for (UI::MenuScreen* screen : {module.characterScreen.get(), module.levelsScreen.get()})
        if (screen && screen->navigation) screen->navigation->items.emplace_back(&open);
    // The module gets the root, which holds both the button and the panel, so switching it affects
    // the two together.
    module.settingsUI = &root;
}

} // namespace Korvane::Content
