/*
 * Fills the menu canvas with its service widgets: coin plate, buttons, notice, achievements panel
 * and two dialogs. Each block takes the same path: the kit makes the nodes, a UI component is
 * added and pointed at them, and clicks reach that component through an Engine::Ref that is tested
 * before the call. No state is kept here after building; the canvas's object tree holds
 * everything. The dialogs are created last, so they are drawn over the widgets built before them.
 */
#include "Content/Menu/MenuServices.h"

#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceKit.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "UI/AchievementsUI.h"
#include "UI/DailyGiftUI.h"
#include "UI/FreeCoinsUI.h"
#include "UI/GDPRConsentUI.h"
#include "UI/InfoUI.h"
#include "UI/JoinUsUI.h"
#include "UI/RateUsUI.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

// Anchors are fractions of the parent with y growing downwards, so {1, 0} is the top right corner
// and offsets from it need a negative x to stay on the canvas.
constexpr glm::vec2 kTopRight{1.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Starts the object at alpha 0, so it stays invisible until its fader is driven. The fader is
// returned because the service components hold that, not the CanvasGroup, as the thing they show
// and hide.
UIUtils::CanvasGroupASetter& Fading(GameObject& go) {
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0;
    auto& fader = go.AddComponent<UIUtils::CanvasGroupASetter>();
    fader.group = &group;
    fader.lerpSpeed = 5;
    return fader;
}

// A centred dialog with a question and two answers, its keys on the answers.
struct Dialog {
    // Plain pointers into the canvas's object tree, not owners. The struct just hands the parts to
    // BuildMenuServices, which copies what it needs and lets it go.
    GameObject* window;
    UIUtils::CanvasGroupASetter* fader;
    Engine::Button* yes;
    Engine::Button* no;
};

// The texts are phrase keys, passed straight to the kit. Both buttons are 400 wide and centred 230
// from the middle, which leaves 30 on each side of it, a gap of 60. Clicks are left unconnected:
// the caller subscribes its own component to `yes` and `no`.
Dialog BuildDialog(GameObject& canvas, const std::string& name, const std::string& question, const std::string& yes,
                   const std::string& no) {
    auto& window = K::Node(canvas, name, kCentre, {0, 0}, {1000, 420});
    K::Glass(window, 24);
    auto& fader = Fading(window);
    K::Label(K::Node(window, "Question", {0.5f, 0.0f}, {0, 130}, {900, 180}), question, 34, TextAnchor::MiddleCenter);
    auto& yesButton = K::GlassButton(window, "Yes", yes, {0.5f, 1.0f}, {-230, -90}, {400, 96}, {0.06f, 0.3f, 0.4f, 0.9f});
    auto& noButton = K::GlassButton(window, "No", no, {0.5f, 1.0f}, {230, -90}, {400, 96});
    // Yes comes first in the key order, matching its place on the left. No back handler is
    // attached here, unlike the achievements panel, where back closes the window.
    window.AddComponent<Engine::NavigationGroup>().items = {&yesButton, &noButton};
    return {&window, &fader, &yesButton, &noButton};
}

// Joins two components: the opener, which the button calls, and the panel, which the opener holds.
// The panel has to exist before the last line can hand it over. The close button and the back key
// both end in the panel's Close, so any closing work belongs there.
void BuildAchievements(GameObject& canvas) {
    auto& button = K::GlassButton(canvas, "Achievements", "achievements.button", kTopRight, {-200, 180}, {320, 70});
    // On its own object: it hides the button, and must go on running while it is hidden.
    auto& ui = K::Node(canvas, "AchievementsButton", kTopRight, {0, 0}, {0, 0}).AddComponent<UI::AchievementsUI>();
    ui.button = &button.gameObject();
    Engine::Ref<UI::AchievementsUI> opener = &ui;
    button.onClick.Subscribe([opener] { if (opener) opener->OnClick(); });

    auto& root = K::Fill(canvas, "Achievements");
    K::Flat(root, {0.0f, 0.0f, 0.03f, 0.75f}); // the menu stays behind, out of reach
    auto& panelGo = K::Node(root, "Panel", kCentre, {0, 0}, {1300, 960});
    K::Glass(panelGo, 24);
    K::Label(K::Node(panelGo, "Title", {0.5f, 0.0f}, {0, 50}, {1200, 70}), "achievements.title", 48, TextAnchor::MiddleCenter,
             K::kWhite, true);
    // Titles and dates are two separate labels with the same top, height and font size, so line n
    // of one stands level with line n of the other. Change these values in both or the rows drift
    // apart.
    auto& titles = K::Label(K::Node(panelGo, "Titles", {0.0f, 0.0f}, {110, 140}, {760, 690}), "", 26,
                            TextAnchor::UpperLeft);
    auto& dates = K::Label(K::Node(panelGo, "Dates", {1.0f, 0.0f}, {-110, 140}, {360, 690}), "", 26,
                           TextAnchor::UpperRight, K::kCyan);
    auto& close = K::GlassButton(panelGo, "Close", "common.close", {0.5f, 1.0f}, {0, -60}, {300, 80});
    auto& panel = root.AddComponent<UI::AchievementsPanelUI>();
    panel.titles = &titles;
    panel.dates = &dates;
    auto& nav = root.AddComponent<Engine::NavigationGroup>();
    nav.items = {&close};
    panel.navigation = &nav;
    Engine::Ref<UI::AchievementsPanelUI> target = &panel;
    close.onClick.Subscribe([target] { if (target) target->Close(); });
    nav.onBack.Subscribe([target] { if (target) target->Close(); });
    ui.panel = &panel;

}

} // namespace

// The right-hand column sits at fixed offsets 85 apart: coins at 95, achievements at 180, free
// coins at 265, community at 350. Nothing moves up when one of them is hidden, and a new entry
// needs its own slot.
void BuildMenuServices(GameObject& canvas) {
    auto& coins = K::Node(canvas, "Coins", kTopRight, {-200, 95}, {320, 76});
    K::Glass(coins, 18);
    auto& info = coins.AddComponent<UI::InfoUI>();
    info.coinsLabel = &K::Label(K::Fill(coins, "Value"), "", 32, TextAnchor::MiddleCenter, K::kCyan, true);
    K::Node(coins, "Coin", {0.0f, 0.5f}, {14, 0}, {50, 50}).AddComponent<Engine::Image>().texture = InterfaceArt::Coin();

    auto& freeCoins = K::GlassButton(canvas, "FreeCoins", "coins.free", kTopRight, {-200, 265}, {320, 70});
    auto& free = freeCoins.gameObject().AddComponent<UI::FreeCoinsUI>();
    // Here the component sits on the very object it is given as its button, unlike the
    // achievements opener, which has an object of its own.
    free.button = &freeCoins.gameObject();
    Engine::Ref<UI::FreeCoinsUI> freeTarget = &free;
    freeCoins.onClick.Subscribe([freeTarget] { if (freeTarget) freeTarget->OnButtonClick(); });

    auto& joinButton = K::GlassButton(canvas, "JoinUs", "community.button", kTopRight, {-200, 350}, {320, 70});
    auto& join = joinButton.gameObject().AddComponent<UI::JoinUsUI>();
    join.button = &joinButton.gameObject();
    Engine::Ref<UI::JoinUsUI> joinTarget = &join;
    joinButton.onClick.Subscribe([joinTarget] { if (joinTarget) joinTarget->OnButtonClick(); });

    auto& gift = K::Node(canvas, "DailyGift", {0.5f, 0.0f}, {0, 230}, {700, 80});
    K::Glass(gift, 18).raycastTarget = false; // a notice: the pointer goes through to what lies below
    auto& giftUi = gift.AddComponent<UI::DailyGiftUI>();
    giftUi.fader = &Fading(gift);
    giftUi.label = &K::Label(K::Fill(gift, "Text"), "", 32, TextAnchor::MiddleCenter, K::kCyan, true);
    // The label fills the plate, so it must let the pointer through as well; with just the plate
    // switched off, the text would still catch clicks.
    giftUi.label->raycastTarget = false;

    BuildAchievements(canvas);

    const Dialog rate = BuildDialog(canvas, "RateUs", "rate.question", "rate.yes", "rate.no");
    // This component lives on the dialog window itself, and its `window` field takes the fader,
    // not the object.
    auto& rateUi = rate.window->AddComponent<UI::RateUsUI>();
    rateUi.window = rate.fader;
    Engine::Ref<UI::RateUsUI> rateTarget = &rateUi;
    rate.yes->onClick.Subscribe([rateTarget] { if (rateTarget) rateTarget->YesAnswer(); });
    rate.no->onClick.Subscribe([rateTarget] { if (rateTarget) rateTarget->NoAnswer(); });

    const Dialog consent = BuildDialog(canvas, "GDPRConsent", "consent.question", "common.yes",
                                       "common.no");
    // Placed on the canvas, not on the dialog window, so the component does not depend on the
    // window's object being active.
    auto& consentUi = canvas.AddComponent<UI::GDPRConsentUI>();
    consentUi.window = consent.fader;
    Engine::Ref<UI::GDPRConsentUI> consentTarget = &consentUi;
    // Both answers go through the same call, 1 for yes and 0 for no, so refusing is passed on as
    // an answer too.
    consent.yes->onClick.Subscribe([consentTarget] { if (consentTarget) consentTarget->SetConsent(1); });
    consent.no->onClick.Subscribe([consentTarget] { if (consentTarget) consentTarget->SetConsent(0); });
}

} // namespace Korvane::Content
