#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Engine/Services/Localization.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class Button;
class NavigationGroup;
class Text;
class Toggle;
} // namespace Engine

namespace UIUtils {
class PageView;
}

namespace Korvane::UI {

// One row of the file browser: a folder or an audio file.
class FileBrowserElem : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::Text> kind;
};

// "A file or folder of your own": walks the machine's folders a page at a time, listing folders and
// audio files only. Pressing a folder opens it, pressing a file picks it as the track; "Use this
// folder" adds the open folder's music to the catalogue (kept for every run while keepToggle is on).
// A browser for `foldersOnly` lists folders alone and "Use this folder" just hands the folder on.
// Works with the pointer, the keys and the pad alone: no typing.
class FileBrowserUI : public Engine::Component {
public:
    struct Entry {
        std::string name;
        std::filesystem::path path;
        bool folder = false;
    };

    // Set by the screen's builder (Content/Interface).
    Engine::TemplateRef rowTemplate; // a FileBrowserElem
    Engine::Ref<UIUtils::PageView> pageView;
    Engine::Ref<Engine::Text> folderLabel;
    Engine::Ref<Engine::Text> statusLabel;
    Engine::Ref<Engine::Toggle> keepToggle;
    Engine::Ref<Engine::NavigationGroup> navigation; // the screen's, for its own keys
    bool foldersOnly = false;

    // A file was picked.
    Engine::Event<const SoundUtils::AudioTrackInfo&> onTrackChosen;
    // The open folder's music joins the catalogue.
    Engine::Event<const std::filesystem::path&> onFolderAdded;
    // The open folder was chosen (a browser for folders only).
    Engine::Event<const std::filesystem::path&> onFolderChosen;

    // The folders, then (unless foldersOnly) the audio files of `folder`, each by name ignoring case;
    // hidden ones left out. An error message when the folder cannot be read.
    static std::vector<Entry> List(const std::filesystem::path& folder, std::string& error, bool foldersOnly = false);
    // Where the browser opens: the first music folder, else the home folder, else the root.
    static std::filesystem::path StartFolder();

    // Lists `folder`; a folder that cannot be read leaves the listing as it was and says so.
    bool Open(const std::filesystem::path& folder);
    void OpenParent();
    void OpenHome();
    void OpenMusic();
    // What pressing the entry does: open the folder, or pick the file.
    void Choose(int index);
    void UseCurrentFolder();

    // A line under the list: what an action did.
    void Status(const Engine::Phrase& text);

    const std::filesystem::path& CurrentFolder() const { return folder_; }
    const std::vector<Entry>& Entries() const { return entries_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FillRow(Engine::GameObject& row, int index);

    std::filesystem::path folder_;
    std::vector<Entry> entries_;
};

} // namespace Korvane::UI
