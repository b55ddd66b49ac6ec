/*
 * Builds the menu's screens on one canvas and holds the pieces they share. A screen starts from
 * MenuScreenRoot, invisible and with its navigation disabled, then gets a title, its controls and
 * a navigation list, and is stored in a field of StartMenuUIModule. Buttons do not switch screens
 * themselves: they call the module, which moves the camera or records the choice. The receiver for
 * dropped music is the exception, as it sits on the canvas without a screen of its own.
 */
#include "Content/Menu/MenuInterface.h"

#include "Constants/CommonConstants.h"
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceKit.h"
#include "Content/Interface/TrackScreenTemplates.h"
#include "Content/Menu/Showroom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Logic/RadioPlaylist.h"
#include "UI/MenuScreen.h"
#include "UI/StoreInfoView.h"
#include "UI/SelectModeUI.h"
#include "UI/FileBrowserUI.h"
#include "UI/MusicDropReceiver.h"
#include "UI/RadioChoiceUI.h"
#include "UI/SelectLocalTrackUI.h"
#include "UI/TrackScreenKeys.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/CanvasGroupASetter.h"
#include "UIUtils/PageView.h"

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;
using Constants::CommonConstants;

// Callbacks capture this Ref by value and test it before each call, so a click does nothing when
// there is no module behind it.
Engine::Ref<UI::StartMenuUIModule> Target(UI::StartMenuUIModule& module) { return Engine::Ref<UI::StartMenuUIModule>(module); }

// Offers the device's track list or the file browser. Both buttons only ask the module to move the
// camera; no track is chosen here.
void BuildTrackSourceScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "TrackSourceScreen", *room.trackSourceView);
    ScreenTitle(screen.gameObject(), "menu.source.title", "menu.source.hint");
    auto target = Target(module);
    auto& panel = K::Node(screen.gameObject(), "Panel", {0.5f, 0.5f}, {-170, 60}, {760, 420});
    K::Glass(panel, 22);
    auto& device = K::GlassButton(panel, "DeviceTracks", "menu.source.device", {0.5f, 0.0f}, {0, 90}, {640, 110}, kChoiceFill);
    device.onClick.Subscribe([target] { if (target) target->MoveCameraToLocalTracksMenu(); });
    auto& own = K::GlassButton(panel, "OwnFiles", "menu.source.own", {0.5f, 0.0f}, {0, 230}, {640, 110});
    own.onClick.Subscribe([target] { if (target) target->MoveCameraToFileBrowser(); });
    auto& back = BackButton(screen.gameObject(), module);
    screen.navigation->items = {&device, &own, &back};
    module.trackSelectMode = &screen;
}

// The Radio choice over the dimmed track screen: its own keys while it is open.
UI::RadioChoiceUI& BuildRadioChoice(UI::MenuScreen& screen, UI::StartMenuUIModule& module) {
    // The host fills the screen and carries both the choice and its navigation group, so
    // activating or deactivating this one object opens or closes everything below.
    auto& host = K::Fill(screen.gameObject(), "RadioChoice");
    K::Flat(host, {0.0f, 0.0f, 0.03f, 0.6f});
    auto& choice = host.AddComponent<UI::RadioChoiceUI>();
    auto& nav = host.AddComponent<Engine::NavigationGroup>();
    choice.navigation = &nav;
    // The choice also knows the group of the screen underneath, as the two must not answer the
    // keys at the same time.
    choice.screenNavigation = screen.navigation;
    auto& panel = K::Node(host, "Panel", {0.5f, 0.5f}, {0, 40}, {760, 660});
    K::Glass(panel, 22).color.a = 0.96f; // the list behind it does not show through
    K::Label(K::Node(panel, "Title", {0.5f, 0.0f}, {0, 40}, {680, 60}), "radio.title", 48, TextAnchor::MiddleCenter, K::kWhite, true);
    K::Label(K::Node(panel, "Hint", {0.5f, 0.0f}, {0, 110}, {680, 36}), "radio.hint", 24,
             TextAnchor::MiddleCenter, K::kDim);
    Engine::Ref<UI::RadioChoiceUI> target(choice);
    using Kind = Logic::RadioSource::Kind;
    // The lambda uses the locals by reference only while the panel is being built. The click
    // handler outlives this function, so it copies the Ref and the kind.
    auto option = [&](const char* name, const char* caption, float y, Kind kind, glm::vec4 fill) -> Engine::Button& {
        auto& b = K::GlassButton(panel, name, caption, {0.5f, 0.0f}, {0, y}, {640, 84}, fill);
        b.onClick.Subscribe([target, kind] { if (target) target->Choose(kind); });
        return b;
    };
    // The three options are 84 high and 104 apart, at 180, 284 and 388, which leaves 20 between
    // them.
    auto& all = option("All", "radio.all", 180, Kind::All, kChoiceFill);
    auto& favourites = option("Favourites", "radio.favourites", 284, Kind::Favourites, K::kGlass);
    // The caption is left empty because the folder's name changes; it goes into a label of its
    // own, which the choice holds as folderLabel.
    auto& folder = option("Folder", "", 388, Kind::Folder, K::kGlass);
    // Narrowed from 640 to 480 to make room for the arrows. The button then spans -240 to 240, and
    // an arrow 70 wide centred on 285 spans 250 to 320, so the row ends level with the options
    // above.
    folder.GetComponent<Engine::RectTransform>()->sizeDelta = {480, 84};
    choice.folderLabel = &K::Label(K::Fill(folder.gameObject(), "Caption"), "", 28, TextAnchor::MiddleCenter, K::kWhite);
    // The pointer's way to pick the folder; the keys use Left and Right.
    auto arrow = [&](const char* name, const char* caption, float x, int step) {
        auto& b = K::GlassButton(panel, name, caption, {0.5f, 0.0f}, {x, 388}, {70, 84});
        b.onClick.Subscribe([target, step] { if (target) target->StepFolder(step); });
    };
    // The last argument is the step through the folders: -1 goes back and 1 goes forward.
    arrow("PreviousFolder", "radio.previous_folder", -285, -1);
    arrow("NextFolder", "radio.next_folder", 285, 1);
    auto& message = K::Label(K::Node(panel, "Message", {0.5f, 0.0f}, {0, 486}, {700, 44}), "", 24, TextAnchor::MiddleCenter,
                             {1.0f, 0.75f, 0.45f, 1.0f});
    message.wrap = true;
    // Hidden while there is nothing to say; the choice gets the label to fill in.
    message.gameObject().SetActive(false);
    choice.messageLabel = &message;
    auto& cancel = K::GlassButton(panel, "Cancel", "common.cancel", {0.5f, 1.0f}, {0, -36}, {240, 64});
    cancel.onClick.Subscribe([target] { if (target) target->Close(); });
    nav.items = {&all, &favourites, &folder, &cancel};
    // The plan arrives by value, so it can be moved on to the module without another copy of the
    // shared pointer.
    choice.onChosen.Subscribe([ui = Target(module)](std::shared_ptr<Logic::RadioPlan> plan, const SoundUtils::AudioTrackInfo& first) {
        if (ui) ui->SelectRadio(std::move(plan), first);
    });
    // The choice starts closed; the Radio button on the track screen opens it.
    host.SetActive(false);
    return choice;
}

// Builds the track list with its side buttons and the radio choice over it. A chosen track goes
// straight to the module, while the radio first asks which tracks to play.
void BuildLocalTracksScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "LocalTracksScreen", *room.localTracksView);
    ScreenTitle(screen.gameObject(), "menu.tracks.title", "menu.tracks.hint");
    auto& panel = K::Node(screen.gameObject(), "Panel", kRight, {-120, 120}, {980, 800});
    K::Glass(panel, 22);
    // Filled by BuildTrackScreen and then read by ListNavigation, so the list must be built before
    // the navigation.
    ListScreenParts parts;
    auto& tracks = BuildTrackScreen(panel, parts);
    auto target = Target(module);
    tracks.onTrackChosen.Subscribe([target](const SoundUtils::AudioTrackInfo& track) { if (target) target->SelectTrack(track); });
    // Its click is connected further down, because the choice it opens does not exist yet.
    auto& radioButton = K::GlassButton(screen.gameObject(), "Radio", "radio.button", {0, 1}, {260, -166}, {380, 84}, kChoiceFill);
    auto& sources = K::GlassButton(screen.gameObject(), "Sources", "menu.tracks.sources", {0, 1}, {260, -60}, {380, 84});
    sources.onClick.Subscribe([target] { if (target) target->MoveCameraToTracksMenu(); });
    // Takes the list's pages and parts together with the side buttons, in the order Radio,
    // Sources, Back.
    ListNavigation(screen.gameObject(), *screen.navigation, *tracks.pageView, parts,
                   {&radioButton, &sources, &BackButton(screen.gameObject(), module)});
    // Built last: it draws over the whole screen.
    Engine::Ref<UI::RadioChoiceUI> radio(BuildRadioChoice(screen, module));
    radioButton.onClick.Subscribe([radio] { if (radio) radio->Open(); });
    // The key handler needs both the track list and the screen's navigation group, so it is added
    // once both are ready.
    auto& keys = screen.gameObject().AddComponent<UI::TrackScreenKeys>();
    keys.screen = &tracks;
    keys.navigation = screen.navigation;
    module.localTracksScreen = &screen;
}

void BuildFileBrowserScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    // Uses the same showroom view as the track source screen, so the two share one camera
    // position.
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "FileBrowserScreen", *room.trackSourceView);
    ScreenTitle(screen.gameObject(), "menu.source.own", "menu.files.hint");
    auto& panel = K::Node(screen.gameObject(), "Panel", kRight, {-120, 120}, {980, 800});
    K::Glass(panel, 22);
    ListScreenParts parts;
    auto& browser = BuildFileBrowser(panel, parts);
    // The browser gets the screen's own group, not a separate one as the radio choice has.
    browser.navigation = screen.navigation;
    auto target = Target(module);
    browser.onTrackChosen.Subscribe([target](const SoundUtils::AudioTrackInfo& track) { if (target) target->SelectTrack(track); });
    // Adding a folder leads on to the track list, and the path itself is not needed here. Choosing
    // a single file selects it as a track instead.
    browser.onFolderAdded.Subscribe([target](const std::filesystem::path&) { if (target) target->MoveCameraToLocalTracksMenu(); });
    ListNavigation(screen.gameObject(), *screen.navigation, *browser.pageView, parts, {&BackButton(screen.gameObject(), module)});
    module.fileBrowserScreen = &screen;
}

// The receiver sits on the outer object and only the notice below it is deactivated, so the
// receiver's object stays active while no message is shown.
void BuildDropReceiver(GameObject& canvas, UI::StartMenuUIModule& module) {
    auto& go = K::Node(canvas, "Drops", {0.5f, 1.0f}, {0, -150}, {1300, 70});
    auto& receiver = go.AddComponent<UI::MusicDropReceiver>();
    receiver.uiModule = &module;
    auto& label = K::Fill(go, "Notice");
    K::Glass(label, 16);
    receiver.noticeLabel = &K::Label(K::Fill(label, "Text"), "", 28, TextAnchor::MiddleCenter, K::kCyan);
    label.SetActive(false);
}

// Builds one button with a hint line for each mode. The button passes the mode's value to
// SelectModeUI, which has the module to go on with.
void BuildModeScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "ModeScreen", *room.modeView);
    ScreenTitle(screen.gameObject(), "menu.mode.title", "menu.mode.hint");
    auto& modes = screen.gameObject().AddComponent<UI::SelectModeUI>();
    modes.uiModule = &module;
    Engine::Ref<UI::SelectModeUI> target(modes);
    struct Mode {
        const char* name;
        const char* value;
        const char* key; // its caption; its hint is key + ".hint"
    };
    // The order here is the order on screen and in the navigation. The first entry also gets the
    // highlighted fill.
    const Mode list[] = {{"Standard", CommonConstants::levelArgs_mode_standard, "mode.standard"},
                         {"Free", CommonConstants::levelArgs_mode_free, "mode.free"},
                         {"Hard", CommonConstants::levelArgs_mode_hard, "mode.hard"},
                         {"Cinematic", CommonConstants::levelArgs_mode_cinematic, "mode.cinematic"}};
    auto& panel = K::Node(screen.gameObject(), "Panel", kLeft, {140, 40}, {820, 720});
    K::Glass(panel, 22);
    // The count must match the length of the list above.
    for (int i = 0; i < 4; ++i) {
        const Mode& m = list[i];
        // Rows are 160 apart. A button covers 110 of that and its hint starts 6 below it: for the
        // last row the button runs from 540 to 650 and the hint from 656 to 692, inside the
        // panel's 720.
        auto& button = K::GlassButton(panel, m.name, m.key, {0.5f, 0.0f}, {0, 60.0f + 160.0f * static_cast<float>(i)},
                                      {720, 110}, i == 0 ? kChoiceFill : K::kGlass);
        K::Label(K::Node(panel, std::string(m.name) + "Hint", {0.5f, 0.0f}, {0, 176.0f + 160.0f * static_cast<float>(i)}, {720, 36}),
                 std::string(m.key) + ".hint", 24, TextAnchor::MiddleCenter, K::kDim);
        // Copied into a string so the click handler owns its value and does not depend on the
        // local list.
        const std::string value = m.value;
        button.onClick.Subscribe([target, value] { if (target) target->SelectMode(value); });
        screen.navigation->items.emplace_back(&button);
    }
    // Added after the loop so that Back follows the four modes.
    screen.navigation->items.emplace_back(&BackButton(screen.gameObject(), module));
    module.modeScreen = &screen;
}

} // namespace

// Makes the common base of a screen: a full-size object with a group for its opacity, a fader
// acting on that group and a navigation group. The view is stored as the screen's anchor by
// address, so the showroom's transform must outlive the screen.
UI::MenuScreen& MenuScreenRoot(GameObject& canvas, const std::string& name, Engine::Transform& view) {
    auto& go = K::Fill(canvas, name);
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    // Alpha 0 and the disabled navigation belong together: a screen that is not shown must not
    // react to keys either.
    group.alpha = 0;
    auto& fader = go.AddComponent<UIUtils::CanvasGroupASetter>();
    fader.lerpSpeed = 5;
    fader.group = &group;
    auto& nav = go.AddComponent<Engine::NavigationGroup>();
    nav.SetEnabled(false);
    auto& screen = go.AddComponent<UI::MenuScreen>();
    screen.anchor = &view;
    screen.group = &group;
    screen.fader = &fader;
    screen.navigation = &nav;
    return screen;
}

// An empty hint creates no second line. The text starts at x = 260 to clear the Back button, which
// runs from 40 to 230.
void ScreenTitle(GameObject& screen, const std::string& title, const std::string& hint) {
    auto& t = K::Label(K::Node(screen, "Title", kTopLeft, {260, 50}, {1200, 80}), title, 60, TextAnchor::MiddleLeft, K::kWhite, true);
    t.shadowColor = {0.0f, 0.4f, 0.6f, 0.55f};
    t.shadowOffset = {0, 3};
    if (!hint.empty()) K::Label(K::Node(screen, "Hint", kTopLeft, {260, 130}, {1200, 40}), hint, 26, TextAnchor::MiddleLeft, K::kDim);
}

// Builds the controls shared by the car and level screens. The labels and objects that change with
// the current item go into `info`; the four buttons are returned without click handlers, and the
// callers pass them to WireGalleryControls.
GalleryControls BuildGalleryControls(GameObject& screen, UI::StoreInfoView& info) {
    GalleryControls c;
    auto& panel = K::Node(screen, "ItemPanel", kBottom, {0, -200}, {760, 150});
    K::Glass(panel, 22);
    info.nameLabel = &K::Label(K::Node(panel, "Name", {0.5f, 0.0f}, {0, 14}, {700, 70}), "", 50, TextAnchor::MiddleCenter,
                               K::kWhite, true);
    // The price tag is the whole row with the lock, whereas costLabel is only the number beside
    // the coin, so the two can be changed separately.
    auto& price = K::Node(panel, "Price", {0.5f, 1.0f}, {0, -14}, {420, 56});
    auto& lock = K::Node(price, "Lock", kLeft, {0, 0}, {48, 48});
    auto& lockImage = lock.AddComponent<Engine::Image>();
    lockImage.texture = InterfaceArt::Lock();
    lockImage.color = K::kDim;
    info.priceTag = &price;
    auto& cost = K::Node(price, "Cost", kLeft, {70, 0}, {340, 56});
    auto& coin = K::Node(cost, "Coin", kLeft, {0, 0}, {46, 46}).AddComponent<Engine::Image>();
    coin.texture = InterfaceArt::Coin();
    info.costLabel = &K::Label(K::Node(cost, "Value", kLeft, {60, 0}, {280, 56}), "", 40, TextAnchor::MiddleLeft,
                               {1.0f, 0.85f, 0.4f, 1}, true);
    // The item panel reaches 380 to either side of the middle. An arrow 110 wide centred on 470
    // begins at 415, which leaves a gap of 35.
    c.prev = &K::GlassButton(screen, "Previous", "common.previous", kBottom, {-470, -225}, {110, 110});
    c.next = &K::GlassButton(screen, "Next", "common.next", kBottom, {470, -225}, {110, 110});
    c.select = &K::GlassButton(screen, "Select", "menu.select", kBottom, {0, -60}, {420, 110}, kChoiceFill);
    // Buy has the same anchor, offset and size as Select and so lies exactly over it. Both objects
    // are given to `info` below so that one can stand in for the other.
    c.buy = &K::GlassButton(screen, "Buy", "menu.buy", kBottom, {0, -60}, {420, 110}, {0.45f, 0.3f, 0.05f, 0.9f});
    info.selectButton = &c.select->gameObject();
    info.buyButton = &c.buy->gameObject();
    return c;
}

// Each call creates a new button, which the caller must add to its screen's navigation. The target
// is not fixed here: the module decides which position was the last one.
Engine::Button& BackButton(GameObject& screen, UI::StartMenuUIModule& module) {
    auto target = Target(module);
    auto& back = K::GlassButton(screen, "Back", "common.back", kTopLeft, {40, 50}, {190, 80});
    back.onClick.Subscribe([target] { if (target) target->MoveCameraToLastPos(); });
    return back;
}

// Call this once per canvas: the builders create new objects each time and overwrite the module's
// screen fields. They also add to the canvas in this order, and later objects draw over earlier
// ones.
void BuildMenuInterface(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom) {
    BuildCharacterScreen(canvas, module, showroom);
    BuildLevelsScreen(canvas, module, showroom);
    BuildTrackSourceScreen(canvas, module, showroom);
    BuildLocalTracksScreen(canvas, module, showroom);
    BuildFileBrowserScreen(canvas, module, showroom);
    BuildDropReceiver(canvas, module);
    BuildModeScreen(canvas, module, showroom);
}

} // namespace Korvane::Content
