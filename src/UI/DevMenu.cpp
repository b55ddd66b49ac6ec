/*
 * Draws an immediate-mode window that keeps the chosen theme, track and typed path in fields
 * between frames. Pressing a mode button is what starts a level: the choice is put together after
 * the window is closed, checked, and handed to the start menu logic found among the scene's root
 * objects. If a check fails, message_ holds the reason and the window shows it from the next
 * frame.
 */
#include "UI/DevMenu.h"

#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Logic/LevelChoice.h"
#include "Logic/MenuNotice.h"
#include "Logic/StartMenuLogic.h"
#include "Logic/StartMenuState.h"
#include "SoundUtils/TrackFinder.h"

#include <algorithm>
#include <filesystem>
#include <imgui.h>

namespace Korvane::UI {

void DevMenu::Start() {
    tracks_ = SoundUtils::TrackFinder::TracksData();
    if (auto notice = Logic::MenuNotice::Take()) message_ = *notice;
    const auto& themes = Content::Themes();
    // There is no break, so the last theme that has a level-state template becomes the initial
    // choice.
    for (std::size_t i = 0; i < themes.size(); ++i)
        if (!themes[i].levelStateTemplate.empty()) theme_ = static_cast<int>(i);
}

void DevMenu::OnGUI() {
    Logic::StartMenuLogic* logic = nullptr;
    for (auto* root : gameObject().scene()->GetRootGameObjects())
        if ((logic = root->GetComponent<Logic::StartMenuLogic>())) break;

    ImGuiIO& io = ImGui::GetIO();
    // The pivot of 0.5, 0.5 puts the window's middle, not its corner, at the centre of the
    // display.
    ImGui::SetNextWindowPos({io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({560, 0});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.04f, 0.03f, 0.12f, 0.85f));
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.3f, 0.9f, 1.0f, 0.9f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
    ImGui::Begin("KORVANE", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);

    const auto& themes = Content::Themes();
    ImGui::TextColored(ImVec4(1.0f, 0.3f, 0.8f, 1.0f), "Level theme");
    if (ImGui::BeginCombo("##theme", themes[theme_].name.c_str())) {
        for (std::size_t i = 0; i < themes.size(); ++i) {
            std::string label = themes[i].name + (themes[i].levelStateTemplate.empty() ? "  (not built yet)" : "");
            if (ImGui::Selectable(label.c_str(), static_cast<int>(i) == theme_)) theme_ = static_cast<int>(i);
        }
        ImGui::EndCombo();
    }

    ImGui::TextColored(ImVec4(1.0f, 0.3f, 0.8f, 1.0f), "Track");
    // The list grows by 30 per track plus 8 and scrolls beyond 220: five tracks give 158, while
    // eight would give 248 and are held to 220.
    ImGui::BeginChild("##tracks", {0, std::min(220.0f, 30.0f * tracks_.size() + 8)});
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const auto& t = tracks_[i];
        // ImGui hides the text after ## but uses it for the widget's identity, so two tracks with
        // the same artist and title still act as separate buttons.
        std::string label = (t.artist.empty() ? t.title : t.artist + " - " + t.title) + "##" + std::to_string(i);
        // No track looks selected while a path is typed, because the path takes precedence when
        // the level starts. Picking a track clears the path.
        if (ImGui::RadioButton(label.c_str(), track_ == static_cast<int>(i) && trackPath_[0] == 0)) {
            track_ = static_cast<int>(i);
            trackPath_[0] = 0;
        }
    }
    ImGui::EndChild();
    ImGui::InputTextWithHint("##path", "or a file path", trackPath_, sizeof trackPath_);

    ImGui::Spacing();
    ImGui::TextColored(ImVec4(1.0f, 0.3f, 0.8f, 1.0f), "Mode");
    std::string chosenMode;
    for (auto& mode : Content::ModeNames()) {
        if (ImGui::Button(mode.c_str(), {125, 48})) chosenMode = mode;
        ImGui::SameLine();
    }
    ImGui::NewLine();
    if (!message_.empty()) ImGui::TextColored(ImVec4(1.0f, 0.5f, 0.3f, 1.0f), "%s", message_.c_str());
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);

    // Acting only after End and the style pops lets this return leave ImGui's stacks balanced.
    if (chosenMode.empty()) return;
    const auto& theme = themes[theme_];
    Logic::LevelChoice choice{{Content::kDefaultCarTemplate}, {theme.levelStateTemplate}, {}, *Content::ModeFromName(chosenMode)};
    if (trackPath_[0]) choice.track = Logic::TrackFromFile(trackPath_);
    else if (!tracks_.empty()) choice.track = tracks_[track_];
    // The first failed check decides the message, so a theme without a template is reported before
    // a missing track.
    if (theme.levelStateTemplate.empty()) message_ = "The " + theme.name + " theme is not built yet.";
    else if (choice.track.path.empty()) message_ = "Choose a track first.";
    else if (!logic || !logic->state) message_ = "The menu is not ready yet.";
    else Logic::StartChosenLevel(*logic, choice);
}

} // namespace Korvane::UI
