#pragma once
#include "Content/Interface/ListScreenKit.h"

namespace Engine {
class GameObject;
}

namespace Korvane::UI {
class FileBrowserUI;
class SelectLocalTrackUI;
} // namespace Korvane::UI

namespace Korvane::Content {

inline constexpr const char* kTrackRowTemplate = "TrackListElem";
inline constexpr const char* kTrackScreenTemplate = "SelectLocalTrackUI";
inline constexpr const char* kFileRowTemplate = "FileBrowserElem";

// Builds the track list into `root`, filling its parent (a panel of about 980 x 800 reference units;
// the menu screen around it gives the title and the way back).
UI::SelectLocalTrackUI& BuildTrackScreen(Engine::GameObject& root, ListScreenParts& parts);
// The file browser, laid out as the track list is; one for folders only has no "keep" switch.
UI::FileBrowserUI& BuildFileBrowser(Engine::GameObject& root, ListScreenParts& parts, bool foldersOnly = false);
void RegisterFileBrowserTemplates();

} // namespace Korvane::Content
