#include "Content/Menu/MenuInterface.h"

#include "Constants/CommonConstants.h"
#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceKit.h"
#include "Content/Menu/Showroom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "UI/MenuScreen.h"
#include "UI/StoreInfoView.h"
#include "UI/SelectModeUI.h"
#include "UI/SimpleTrackList.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;
using Constants::CommonConstants;

Engine::Ref<UI::StartMenuUIModule> Target(UI::StartMenuUIModule& module) { return Engine::Ref<UI::StartMenuUIModule>(module); }

void BuildTrackSourceScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "TrackSourceScreen", *room.trackSourceView);
    ScreenTitle(screen.gameObject(), "Where is your music?", "");
    auto target = Target(module);
    auto& panel = K::Node(screen.gameObject(), "Panel", {0.5f, 0.5f}, {-170, 60}, {760, 420});
    K::Glass(panel, 22);
    auto& device = K::GlassButton(panel, "DeviceTracks", "Tracks on this computer", {0.5f, 0.0f}, {0, 110}, {640, 110}, kChoiceFill);
    device.onClick.Subscribe([target] { if (target) target->MoveCameraToLocalTracksMenu(); });
    auto& back = BackButton(screen.gameObject(), module);
    screen.navigation->items = {&device, &back};
    module.trackSelectMode = &screen;
}

void BuildLocalTracksScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "LocalTracksScreen", *room.localTracksView);
    ScreenTitle(screen.gameObject(), "Choose a track", "Up and Down choose, Enter plays");
    // Left of the services' column at the right edge.
    auto& panel = K::Node(screen.gameObject(), "Panel", {0.5f, 0.5f}, {-170, 60}, {980, 820});
    K::Glass(panel, 22);
    auto& list = panel.AddComponent<UI::SimpleTrackList>();
    list.uiModule = &module;
    constexpr int kRows = 8;
    for (int i = 0; i < kRows; ++i) {
        auto& row = K::GlassButton(panel, "Row" + std::to_string(i), "", {0.5f, 0.0f}, {0, 40.0f + 96.0f * static_cast<float>(i)},
                                   {900, 84}, {0.05f, 0.07f, 0.16f, 0.85f});
        row.style.cornerRadius = 14;
        auto& caption = K::Label(K::Node(row.gameObject(), "Caption", kLeft, {30, 0}, {840, 84}), "", 32, TextAnchor::MiddleLeft);
        list.rows.emplace_back(&row);
        list.captions.emplace_back(&caption);
        screen.navigation->items.emplace_back(&row);
    }
    list.emptyLabel = &K::Label(K::Node(panel, "Empty", {0.5f, 0.5f}, {0, 0}, {900, 80}),
                                "No tracks found. Put music in your Music folder.", 34, TextAnchor::MiddleCenter, K::kDim);
    auto target = Target(module);
    auto& sources = K::GlassButton(screen.gameObject(), "Sources", "Other sources", {1, 1}, {-300, -60}, {380, 84});
    sources.onClick.Subscribe([target] { if (target) target->MoveCameraToTracksMenu(); });
    screen.navigation->items.emplace_back(&sources);
    screen.navigation->items.emplace_back(&BackButton(screen.gameObject(), module));
    module.localTracksScreen = &screen;
}

void BuildModeScreen(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& room) {
    UI::MenuScreen& screen = MenuScreenRoot(canvas, "ModeScreen", *room.modeView);
    ScreenTitle(screen.gameObject(), "Choose a mode", "Enter starts the level");
    auto& modes = screen.gameObject().AddComponent<UI::SelectModeUI>();
    modes.uiModule = &module;
    Engine::Ref<UI::SelectModeUI> target(modes);
    struct Mode {
        const char* caption;
        const char* value;
        const char* hint;
    };
    const Mode list[] = {{"Standard", CommonConstants::levelArgs_mode_standard, "Collect crystals, dodge pillars"},
                         {"Free", CommonConstants::levelArgs_mode_free, "Just ride, no score"},
                         {"Hard", CommonConstants::levelArgs_mode_hard, "The first pillar ends the race"},
                         {"Cinematic", CommonConstants::levelArgs_mode_cinematic, "Sit back and watch"}};
    auto& panel = K::Node(screen.gameObject(), "Panel", kLeft, {140, 40}, {820, 720});
    K::Glass(panel, 22);
    for (int i = 0; i < 4; ++i) {
        const Mode& m = list[i];
        auto& button = K::GlassButton(panel, m.caption, m.caption, {0.5f, 0.0f}, {0, 60.0f + 160.0f * static_cast<float>(i)},
                                      {720, 110}, i == 0 ? kChoiceFill : K::kGlass);
        K::Label(K::Node(panel, std::string(m.caption) + "Hint", {0.5f, 0.0f}, {0, 176.0f + 160.0f * static_cast<float>(i)}, {720, 36}),
                 m.hint, 24, TextAnchor::MiddleCenter, K::kDim);
        const std::string value = m.value;
        button.onClick.Subscribe([target, value] { if (target) target->SelectMode(value); });
        screen.navigation->items.emplace_back(&button);
    }
    screen.navigation->items.emplace_back(&BackButton(screen.gameObject(), module));
    module.modeScreen = &screen;
}

} // namespace

UI::MenuScreen& MenuScreenRoot(GameObject& canvas, const std::string& name, Engine::Transform& view) {
    auto& go = K::Fill(canvas, name);
    auto& group = go.AddComponent<Engine::CanvasGroup>();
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

void ScreenTitle(GameObject& screen, const std::string& title, const std::string& hint) {
    auto& t = K::Label(K::Node(screen, "Title", kTopLeft, {260, 50}, {1200, 80}), title, 60, TextAnchor::MiddleLeft, K::kWhite, true);
    t.shadowColor = {0.0f, 0.4f, 0.6f, 0.55f};
    t.shadowOffset = {0, 3};
    if (!hint.empty()) K::Label(K::Node(screen, "Hint", kTopLeft, {260, 130}, {1200, 40}), hint, 26, TextAnchor::MiddleLeft, K::kDim);
}

GalleryControls BuildGalleryControls(GameObject& screen, UI::StoreInfoView& info) {
    GalleryControls c;
    auto& panel = K::Node(screen, "ItemPanel", kBottom, {0, -200}, {760, 150});
    K::Glass(panel, 22);
    info.nameLabel = &K::Label(K::Node(panel, "Name", {0.5f, 0.0f}, {0, 14}, {700, 70}), "", 50, TextAnchor::MiddleCenter,
                               K::kWhite, true);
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
    c.prev = &K::GlassButton(screen, "Previous", "<", kBottom, {-470, -225}, {110, 110});
    c.next = &K::GlassButton(screen, "Next", ">", kBottom, {470, -225}, {110, 110});
    c.select = &K::GlassButton(screen, "Select", "Select", kBottom, {0, -60}, {420, 110}, kChoiceFill);
    c.buy = &K::GlassButton(screen, "Buy", "Buy", kBottom, {0, -60}, {420, 110}, {0.45f, 0.3f, 0.05f, 0.9f});
    info.selectButton = &c.select->gameObject();
    info.buyButton = &c.buy->gameObject();
    return c;
}

Engine::Button& BackButton(GameObject& screen, UI::StartMenuUIModule& module) {
    auto target = Target(module);
    auto& back = K::GlassButton(screen, "Back", "Back", kTopLeft, {40, 50}, {190, 80});
    back.onClick.Subscribe([target] { if (target) target->MoveCameraToLastPos(); });
    return back;
}

void BuildMenuInterface(GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom) {
    BuildCharacterScreen(canvas, module, showroom);
    BuildLevelsScreen(canvas, module, showroom);
    BuildTrackSourceScreen(canvas, module, showroom);
    BuildLocalTracksScreen(canvas, module, showroom);
    BuildModeScreen(canvas, module, showroom);
}

} // namespace Korvane::Content
