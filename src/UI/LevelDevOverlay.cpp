/*
 * Draws a small immediate-mode panel that passes button presses straight to the level logic. It
 * looks for that logic among the scene's root objects on every call, keeps no state of its own,
 * and draws nothing when no root has it.
 */
#include "UI/LevelDevOverlay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Logic/MusicalLevelLogic.h"

#include <imgui.h>

namespace Korvane::UI {

void LevelDevOverlay::OnGUI() {
    Logic::MusicalLevelLogic* logic = nullptr;
    for (auto* root : gameObject().scene()->GetRootGameObjects())
        if ((logic = root->GetComponent<Logic::MusicalLevelLogic>())) break;
    if (!logic) return;
    ImGui::SetNextWindowPos({16, 16});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.04f, 0.03f, 0.12f, 0.8f));
    ImGui::Begin("Level", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    ImGui::Text("%s   %.1f s", logic->GameMode().c_str(), Engine::Time::time());
    // Taken from the time scale, so the label also follows a pause started elsewhere. It is read
    // once before the button, so the label and the action agree.
    bool paused = Engine::Time::timeScale() == 0;
    if (ImGui::Button(paused ? "Resume" : "Pause", {110, 40})) paused ? logic->UnPause() : logic->Pause();
    ImGui::SameLine();
    if (ImGui::Button("Restart", {110, 40})) logic->Restart();
    ImGui::SameLine();
    if (ImGui::Button("Menu", {110, 40})) logic->GoToMenu();
    ImGui::End();
    ImGui::PopStyleColor();
}

} // namespace Korvane::UI
