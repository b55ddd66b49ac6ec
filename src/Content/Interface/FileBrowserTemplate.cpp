/*
 * Builds the file browser for a list screen and the row its list is made of. BuildFileBrowser puts
 * one FileBrowserUI on the given root, creates the widgets around it and stores pointers to them
 * in the component, while the button handlers call back into it. The caller gets the buttons
 * through ListScreenParts. The row is registered under kFileRowTemplate, the same name the browser
 * is given, so the two have to stay in step.
 */
#include "Content/Interface/InterfaceKit.h"
#include "Content/Interface/TrackScreenTemplates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "UI/FileBrowserUI.h"
#include "UIUtils/PageView.h"

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

constexpr glm::vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kBottom{0.5f, 1}, kBottomLeft{0, 1}, kBottomRight{1, 1};
constexpr glm::vec4 kChoiceFill{0.06f, 0.3f, 0.4f, 0.9f};

// The empty key ties the column to no phrase; BuildRow keeps a pointer to each label in
// FileBrowserElem, through which its text can be set.
Engine::Text& ColumnLabel(GameObject& row, const std::string& name, float x0, float x1, float size, TextAnchor align,
                          glm::vec4 color, bool bold = false) {
    return K::Label(ListScreenKit::Column(row, name, x0, x1).gameObject(), "", size, align, color, bold);
}

void BuildRow(GameObject& root) {
    auto& button = ListScreenKit::RowRoot(root);
    auto& row = root.AddComponent<UI::FileBrowserElem>();
    row.button = &button;
    row.name = &ColumnLabel(root, "Name", 0.025f, 0.8f, 30, TextAnchor::MiddleLeft, K::kWhite, true);
    row.kind = &ColumnLabel(root, "Kind", 0.82f, 0.975f, 24, TextAnchor::MiddleRight, K::kCyan);
}

} // namespace

UI::FileBrowserUI& BuildFileBrowser(GameObject& root, ListScreenParts& parts, bool foldersOnly) {
    // A root that already has a rectangle keeps it; only a bare one is stretched over its parent.
    if (!root.GetComponent<Engine::RectTransform>()) root.AddComponent<Engine::RectTransform>().Stretch();
    auto& browser = root.AddComponent<UI::FileBrowserUI>();
    browser.rowTemplate = {kFileRowTemplate};
    browser.foldersOnly = foldersOnly;
    // The handlers below outlive this call, so each copies this Ref and tests it before use; a
    // click with no browser left does nothing.
    Engine::Ref<UI::FileBrowserUI> target(browser);

    // The three buttons step by 166 units, 150 of width and a gap of 16: 32, 198, 364.
    auto& up = K::GlassButton(root, "Up", "files.up", kTopLeft, {32, 28}, {150, 64});
    up.onClick.Subscribe([target] { if (target) target->OpenParent(); });
    auto& home = K::GlassButton(root, "Home", "files.home", kTopLeft, {198, 28}, {150, 64});
    home.onClick.Subscribe([target] { if (target) target->OpenHome(); });
    auto& music = K::GlassButton(root, "Music", "files.music", kTopLeft, {364, 28}, {150, 64});
    music.onClick.Subscribe([target] { if (target) target->OpenMusic(); });
    auto& use = K::GlassButton(root, "UseFolder", "files.use", kTopRight, {-32, 28}, {300, 64}, kChoiceFill);
    use.onClick.Subscribe([target] { if (target) target->UseCurrentFolder(); });
    browser.folderLabel = &K::Label(K::Node(root, "Folder", kTopLeft, {36, 102}, {910, 36}), "", 24, TextAnchor::MiddleLeft, K::kDim);

    auto& pageView = ListScreenKit::ListArea(root);
    browser.pageView = &pageView;

    // The page buttons talk to the PageView directly, without passing through the browser.
    Engine::Ref<UIUtils::PageView> pages(pageView);
    auto& back = K::GlassButton(root, "PageBack", "common.page_back", kBottom, {-160, -96}, {110, 52});
    back.onClick.Subscribe([pages] { if (pages) pages->MoveBack(); });
    pageView.currPageIndexText = &K::Figure(K::Node(root, "Page", kBottom, {0, -96}, {160, 52}), "0", 34,
                                           TextAnchor::MiddleCenter, K::kWhite, true);
    auto& next = K::GlassButton(root, "PageNext", "common.page_next", kBottom, {160, -96}, {110, 52});
    next.onClick.Subscribe([pages] { if (pages) pages->MoveNext(); });

    // Both assignments replace what the lists held, so the optional toggle has to be appended
    // after them and ends up last.
    parts.above = {&up, &home, &music, &use};
    parts.below = {&next, &back};
    if (!foldersOnly) {
        // With foldersOnly set there is no such toggle, and keepToggle is left unassigned.
        auto& keepGo = K::Node(root, "Keep", kBottomLeft, {32, -28}, {520, 44});
        auto& keep = keepGo.AddComponent<Engine::Toggle>();
        keep.color = {1, 1, 1, 0.12f};
        keep.style = {K::kBorder, 1.0f, 6};
        keep.SetIsOnWithoutNotify(true);
        K::Label(K::Node(keepGo, "Caption", {0, 0.5f}, {60, 0}, {460, 44}), "files.keep", 26,
                 TextAnchor::MiddleLeft);
        browser.keepToggle = &keep;
        parts.below.push_back(&keep);
    }
    browser.statusLabel = &K::Label(K::Node(root, "Status", kBottomRight, {-32, -28}, {420, 44}), "", 24,
                                    TextAnchor::MiddleRight, {1.0f, 0.75f, 0.55f, 1});
    return browser;
}

void RegisterFileBrowserTemplates() { Engine::Templates::Register(kFileRowTemplate, BuildRow); }

} // namespace Korvane::Content
