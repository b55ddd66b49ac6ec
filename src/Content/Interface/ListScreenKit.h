#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class NavigationGroup;
class RectTransform;
class Selectable;
} // namespace Engine

namespace UIUtils {
class PageView;
}

namespace Korvane::Content {

// The pieces the paged list screens (the track list, the file browser) share; sizes in reference
// units of a panel of about 980 x 800.
struct ListScreenKit {
    static constexpr float kRowHeight = 68.0f;
    static constexpr float kRowSpacing = 8.0f;

    // A row template's root: the full width of the list, a glass button to press.
    static Engine::Button& RowRoot(Engine::GameObject& root);
    // A column of a row: from `x0` to `x1` of its width, full height.
    static Engine::RectTransform& Column(Engine::GameObject& row, const std::string& name, float x0, float x1);
    // The area under the screen's top controls that holds the rows, and its page view.
    static UIUtils::PageView& ListArea(Engine::GameObject& root);
};

// A list screen's controls for the keys' focus order: those above the rows and those below them.
struct ListScreenParts {
    std::vector<Engine::Selectable*> above;
    std::vector<Engine::Selectable*> below;
};

// The list's controls in the keys' order: above the rows, the rows (joined by the page-view keys that
// `holder` gets, once they exist), below them, then `after`.
void ListNavigation(Engine::GameObject& holder, Engine::NavigationGroup& nav, UIUtils::PageView& pageView,
                    const ListScreenParts& parts, std::initializer_list<Engine::Selectable*> after);

} // namespace Korvane::Content
