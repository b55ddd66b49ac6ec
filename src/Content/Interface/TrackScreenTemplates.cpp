/*
 * Builds the track list screen and its row in code and registers both as templates. A row is a
 * pressable root with columns whose labels and images are stored on the row component; the screen
 * component gets its search field, toggles, page view and slider in the same way. Clicks go from
 * the toolbar to the screen component and from the pager straight to the page view. Focusable
 * controls go back to the caller through the parts argument.
 */
#include "Content/Interface/TrackScreenTemplates.h"

#include "Content/Interface/InterfaceArt.h"
#include "Content/Interface/InterfaceKit.h"
#include "Content/Registration.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "UI/SelectLocalTrackUI.h"
#include "UI/TrackListElem.h"
#include "UIUtils/ImageColorSetter.h"
#include "UIUtils/PageView.h"

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

// y runs downwards from the top edge, so controls anchored to the bottom take negative offsets.
constexpr glm::vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kBottom{0.5f, 1};
constexpr glm::vec4 kHighlight{0.95f, 0.25f, 0.8f, 0.85f}; // a view that is on

void BuildRow(GameObject& root) {
    auto& button = ListScreenKit::RowRoot(root);
    auto& row = root.AddComponent<UI::TrackListElem>();
    row.button = &button;

    // Columns are fractions of the row's width and must not overlap: the time ends at 0.89, which
    // leaves the rest to the favourite button centred at 0.955.
    row.title_tr = &ListScreenKit::Column(root, "Title", 0.025f, 0.5f);
    row.title = &K::Label(row.title_tr->gameObject(), "", 30, TextAnchor::MiddleLeft, K::kWhite, true);
    row.artist_tr = &ListScreenKit::Column(root, "Artist", 0.52f, 0.68f);
    row.artist = &K::Label(row.artist_tr->gameObject(), "", 26, TextAnchor::MiddleLeft, K::kDim);
    // The best stars raced on the track, small, between the artist and the duration.
    auto& best = ListScreenKit::Column(root, "BestStars", 0.685f, 0.785f).gameObject();
    for (std::size_t i = 0; i < row.bestStars.size(); ++i) {
        // Offsets of -30, 0 and 30 centre three stars; at 28 wide they span 88 units, just inside
        // a tenth of a 916-wide row.
        auto& star = K::Node(best, "Star" + std::to_string(i), {0.5f, 0.5f}, {-30.0f + 30.0f * static_cast<float>(i), 0}, {28, 28});
        auto& image = star.AddComponent<Engine::Image>();
        image.texture = InterfaceArt::Star();
        row.bestStars[i] = &image;
        // Stars start hidden, so a fresh row shows no result until they are switched on.
        star.SetActive(false);
    }
    row.time_tr = &ListScreenKit::Column(root, "Time", 0.79f, 0.89f);
    row.time = &K::Label(row.time_tr->gameObject(), "", 26, TextAnchor::MiddleRight, K::kCyan);

    auto& fav = K::Node(root, "Fav", {0.955f, 0.5f}, {0, 0}, {60, 60});
    auto& favButton = fav.AddComponent<Engine::Button>();
    // Zero alpha hides the button's own fill, so only the star inside its 60 x 60 area is seen.
    favButton.color = {0, 0, 0, 0};
    row.favButton = &favButton;
    auto& star = K::Fill(fav, "Star");
    auto& starImage = star.AddComponent<Engine::Image>();
    starImage.texture = InterfaceArt::Star();
    auto& mark = star.AddComponent<UIUtils::ImageColorSetter>();
    mark.min = {1, 1, 1, 0.18f};
    mark.max = {1.0f, 0.85f, 0.3f, 1.0f};
    mark.image = &starImage;
    row.favImg = &mark;
}

// A toolbar button whose fill glows while its view is on.
UIUtils::ImageColorSetter& ViewButton(Engine::Button& button) {
    auto& glow = button.gameObject().AddComponent<UIUtils::ImageColorSetter>();
    glow.min = K::kGlass;
    glow.max = kHighlight;
    glow.image = &button;
    return glow;
}

} // namespace

UI::SelectLocalTrackUI& BuildTrackScreen(GameObject& root, ListScreenParts& parts) {
    // A root that already has a rect keeps its layout; only a bare one is stretched over its
    // parent.
    if (!root.GetComponent<Engine::RectTransform>()) root.AddComponent<Engine::RectTransform>().Stretch();
    auto& ui = root.AddComponent<UI::SelectLocalTrackUI>();
    ui.rowTemplate = {kTrackRowTemplate};

    auto& search = K::Node(root, "Search", kTopLeft, {32, 28}, {480, 64}).AddComponent<Engine::InputField>();
    search.color = {0.02f, 0.03f, 0.09f, 0.85f};
    search.style = {K::kBorder, 1.5f, 32};
    search.placeholderKey = "tracks.search";
    search.fontSize = 28;
    ui.searchField = &search;
    auto& fav = K::GlassButton(root, "Favourites", "tracks.favourites", kTopRight, {-238, 28}, {210, 64});
    // The handler holds a plain reference, so ui has to live as long as the button can be clicked.
    fav.onClick.Subscribe([&ui] { ui.FavToggle(); });
    ui.favImage = &ViewButton(fav);
    auto& shuffle = K::GlassButton(root, "Shuffle", "tracks.shuffle", kTopRight, {-32, 28}, {190, 64});
    shuffle.onClick.Subscribe([&ui] { ui.ShuffleToggle(); });
    ui.shuffleImage = &ViewButton(shuffle);
    // Assignment replaces whatever the caller had in the list. The search field is not part of it.
    parts.above = {&fav, &shuffle};
    ui.countLabel = &K::Label(K::Node(root, "Count", kTopLeft, {36, 102}, {900, 36}), "", 24, TextAnchor::MiddleLeft, K::kDim);

    auto& pageView = ListScreenKit::ListArea(root);
    auto& list = pageView.gameObject();
    ui.pageView = &pageView;

    auto& empty = K::Node(list, "Empty", {0.5f, 0.4f}, {0, 0}, {860, 120});
    K::Label(empty, "tracks.empty", 32, TextAnchor::MiddleCenter, K::kDim).wrap = true;
    empty.SetActive(false);
    ui.emptyLabel = &empty;

    // The pager: jumps of pageOffset pages (each showing the page it leads to), one page, the page
    // number between.
    const float pagerY = -96;
    // Each button runs one PageView method through a member pointer. The click handler copies
    // target and action, since both locals are gone by the time of a click, and the check on the
    // Ref makes a click do nothing once the page view is gone.
    auto pagerButton = [&](const char* name, const char* caption, float x, void (UIUtils::PageView::*action)()) -> Engine::Button& {
        auto& b = K::GlassButton(root, name, caption, kBottom, {x, pagerY}, {110, 52});
        Engine::Ref<UIUtils::PageView> target(pageView);
        b.onClick.Subscribe([target, action] { if (target) (target.get()->*action)(); });
        return b;
    };
    // A jump button: its arrow and the page it leads to.
    auto jumpTarget = [](Engine::Button& b, const char* arrow, float arrowAt) -> Engine::Text& {
        // arrowAt is a fraction of the button's width: 0.2 of 110 puts the arrow 22 units from the
        // left, clear of the page number in the middle.
        K::Figure(K::Node(b.gameObject(), "Arrow", {arrowAt, 0.5f}, {0, 0}, {40, 52}), arrow, 30, TextAnchor::MiddleCenter, K::kCyan);
        return K::Figure(K::Fill(b.gameObject(), "Target"), "0", 24, TextAnchor::MiddleCenter, K::kDim);
    };
    // The pager is symmetric about x 0: buttons 110 wide at 160 and 300 to either side leave 30
    // between neighbours and 210 in the middle for the 160-wide page number.
    auto& minus = pagerButton("PageMinusOffset", "", -300, &UIUtils::PageView::MoveTo_minusOffset);
    pageView.page_minusOffsetText = &jumpTarget(minus, "«", 0.2f);
    auto& back = pagerButton("PageBack", "common.page_back", -160, &UIUtils::PageView::MoveBack);
    pageView.currPageIndexText = &K::Figure(K::Node(root, "Page", kBottom, {0, pagerY}, {160, 52}), "0", 34,
                                           TextAnchor::MiddleCenter, K::kWhite, true);
    auto& next = pagerButton("PageNext", "common.page_next", 160, &UIUtils::PageView::MoveNext);
    auto& plus = pagerButton("PagePlusOffset", "", 300, &UIUtils::PageView::MoveTo_plusOffset);
    pageView.page_plusOffsetText = &jumpTarget(plus, "»", 0.8f);

    auto& slider = K::Node(root, "Slider", kBottom, {0, -36}, {880, 32}).AddComponent<Engine::Slider>();
    slider.color = {1, 1, 1, 0.16f};
    ui.pageSlider = &slider;
    // This is focus order, not screen order: next comes first, then back, the two jumps and the
    // slider.
    parts.below = {&next, &back, &plus, &minus, &slider};
    return ui;
}

void RegisterTrackScreenTemplates() {
    Engine::Templates::Register(kTrackRowTemplate, BuildRow);
    Engine::Templates::Register(kTrackScreenTemplate, [](GameObject& root) {
        // The parts are dropped after the build, so a screen made from this template gets no focus
        // order here.
        ListScreenParts parts;
        BuildTrackScreen(root, parts);
    });
    RegisterFileBrowserTemplates();
}

} // namespace Korvane::Content
