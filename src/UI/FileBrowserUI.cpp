/*
 * Lists a folder into entries_, shows the entries through a page view and turns presses on rows
 * into navigation or events. Open is the one place that replaces the folder and its entries, and
 * the parent, home and music shortcuts go through it. The page view asks FillRow for rows by
 * index, and a row's button passes that index back to Choose. Outcomes reach the user through
 * Status and other code through the three events.
 */
#include "UI/FileBrowserUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/AudioScan.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "SoundUtils/TrackSearch.h"
#include "UI/OwnMusic.h"
#include "UIUtils/PageView.h"

#include <algorithm>
#include <cstdlib>

namespace Korvane::UI {

std::vector<FileBrowserUI::Entry> FileBrowserUI::List(const std::filesystem::path& folder, std::string& error,
                                                      bool foldersOnly) {
    std::vector<Entry> entries;
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code), end;
    if (code) {
        error = code.message();
        return entries;
    }
    // A read failure part-way ends the listing with the entries found so far and leaves error
    // empty, so Open still accepts it.
    for (; it != end; it.increment(code)) {
        if (code) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Errors for a single entry are kept apart from the iterator's; a broken link counts as
        // neither folder nor file and is left out.
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError); // follows links
        if (isFolder || (!foldersOnly && it->is_regular_file(kindError) && Engine::AudioScan::HasAudioExtension(it->path())))
            entries.push_back({std::move(name), it->path(), isFolder});
    }
    // Sorting on keys made once: a folder of thousands of files stays quick.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order.emplace_back(SoundUtils::TrackSearch::Key(entries[i].name), i);
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        // Folders come first, then the search key decides, and the plain name separates equal
        // keys. A folder \"Zed\" therefore stands before a file \"abba.mp3\".
        const Entry &x = entries[a.second], &y = entries[b.second];
        if (x.folder != y.folder) return x.folder;
        return a.first != b.first ? a.first < b.first : x.name < y.name;
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    // Entries are moved out only after the sort, because the comparison reads them through their
    // indices.
    for (const auto& [key, i] : order) sorted.push_back(std::move(entries[i]));
    return sorted;
}

std::filesystem::path FileBrowserUI::StartFolder() {
    const auto music = Engine::DataFolders::Music();
    if (!music.empty()) return music.front();
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return "/";
}

// Also on Start: a browser built outside a scene wakes before its values are set.
void FileBrowserUI::OnEnable() {
    // May run twice, from OnEnable and from Start; the initialised check and the non-empty folder_
    // keep the second run from building the view or opening a folder again.
    if (!pageView) return;
    if (!pageView->IsInitiliazed())
        pageView->Init(
            rowTemplate, static_cast<int>(entries_.size()), [this]() -> Engine::GameObject* { return rowTemplate.Instantiate(); },
            [this](Engine::GameObject& row, int index) { FillRow(row, index); });
    // A failed Open leaves folder_ empty, so the root is tried next.
    if (folder_.empty() && !Open(StartFolder())) Open("/");
}

void FileBrowserUI::Start() { OnEnable(); }

bool FileBrowserUI::Open(const std::filesystem::path& folder) {
    std::string error;
    // The listing goes into a local first, so a failure can return before the current folder and
    // its rows are touched.
    auto entries = List(folder, error, foldersOnly);
    if (!error.empty()) {
        Status({"files.cannot_open", {error}});
        return false;
    }
    // Made absolute so that OpenParent can climb from a relative path too: \"music/./rock\" under
    // /home becomes /home/music/rock, whose parent is /home/music.
    folder_ = std::filesystem::absolute(folder).lexically_normal();
    entries_ = std::move(entries);
    if (UIUtils::PageView* view = pageView.get(); view && view->IsInitiliazed())
        view->SetItemsCount(static_cast<int>(entries_.size()));
    if (Engine::Text* label = folderLabel.get()) label->text = folder_.string();
    // The empty phrase replaces whatever an earlier action left on the status line.
    Status(!entries_.empty() ? Engine::Phrase{} : Engine::Phrase{foldersOnly ? "files.no_folders" : "files.empty"});
    return true;
}

void FileBrowserUI::OpenParent() {
    // The root is its own parent path, so going up from there does nothing.
    if (folder_.has_parent_path() && folder_.parent_path() != folder_) Open(folder_.parent_path());
}

void FileBrowserUI::OpenHome() {
    if (const char* home = std::getenv("HOME"); home && *home) Open(home);
}

void FileBrowserUI::OpenMusic() { Open(StartFolder()); }

void FileBrowserUI::Choose(int index) {
    // The index was captured when the row was filled, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const Entry entry = entries_[static_cast<std::size_t>(index)]; // opening replaces the list
    if (entry.folder) {
        Open(entry.path);
        return;
    }
    if (auto track = OwnMusic::TrackOfFile(entry.path)) onTrackChosen.Invoke(*track);
    else Status({"files.not_audio", {entry.name}});
}

void FileBrowserUI::UseCurrentFolder() {
    if (foldersOnly) {
        onFolderChosen.Invoke(folder_);
        return;
    }
    // A browser built without the toggle adds the folder unkept.
    const bool keep = keepToggle ? keepToggle->isOn() : false;
    if (!OwnMusic::Add(folder_, keep)) {
        Status({"files.cannot_add"});
        return;
    }
    Status({keep ? "files.added_kept" : "files.added"});
    onFolderAdded.Invoke(folder_);
}

void FileBrowserUI::FillRow(Engine::GameObject& row, int index) {
    auto* elem = row.GetComponent<FileBrowserElem>();
    if (!elem || index < 0 || index >= static_cast<int>(entries_.size())) return;
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    if (Engine::Text* name = elem->name.get()) name->text = entry.name;
    if (Engine::Text* kind = elem->kind.get()) kind->SetPhrase({entry.folder ? "files.folder" : "files.music"});
    if (Engine::Button* button = elem->button.get()) {
        // The same row can be filled again for another entry; without clearing, one press would
        // also choose the earlier one.
        button->onClick.Clear();
        button->onClick.Subscribe([this, index] { Choose(index); });
    }
}

void FileBrowserUI::Status(const Engine::Phrase& text) {
    if (Engine::Text* label = statusLabel.get()) label->SetPhrase(text);
}

// Backspace (pad X) goes up a folder, as in most file browsers.
void FileBrowserUI::Update() {
    // The keys work only while this screen's navigation group is the active one, and not during
    // text input, where Backspace must delete characters.
    if (Engine::NavigationGroup::Active() != navigation.get() || Engine::NavigationGroup::TextInputFocused()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace) || Engine::Input::GetKeyDown(Engine::KeyCode::GamepadWest))
        OpenParent();
}

} // namespace Korvane::UI
