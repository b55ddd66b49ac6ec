#pragma once
#include <vector>

namespace Engine {
class GameObject;
class Selectable;
}

namespace Korvane::UI {
class FileBrowserUI;
class SelectLocalTrackUI;
} // namespace Korvane::UI

namespace Korvane::Content {

inline constexpr const char* kTrackRowTemplate = "TrackListElem";
inline constexpr const char* kTrackScreenTemplate = "SelectLocalTrackUI";
inline constexpr const char* kFileRowTemplate = "FileBrowserElem";

// A list screen's controls for the keys' focus order: those above the rows and those below them.
struct ListScreenParts {
    std::vector<Engine::Selectable*> above;
    std::vector<Engine::Selectable*> below;
};

// Builds the track list into `root`, filling its parent (a panel of about 980 x 820 reference units;
// the menu screen around it gives the title and the way back).
UI::SelectLocalTrackUI& BuildTrackScreen(Engine::GameObject& root, ListScreenParts& parts);
// The file browser, laid out as the track list is.
UI::FileBrowserUI& BuildFileBrowser(Engine::GameObject& root, ListScreenParts& parts);
void RegisterFileBrowserTemplates();

} // namespace Korvane::Content
