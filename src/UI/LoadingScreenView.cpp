/*
 * Draws an opaque ImGui window over the whole display with one line of localized, pulsing text,
 * rebuilt at every call without state of its own.
 */
#include "UI/LoadingScreenView.h"

#include "Engine/Core/Time.h"
#include "Engine/Services/Localization.h"

#include <cmath>
#include <imgui.h>

namespace Korvane::UI {

void LoadingScreenView::OnGUI() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.02f, 0.01f, 0.06f, 1.0f));
    ImGui::Begin("##loading", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    const std::string text = Engine::Localization::Get("loading");
    ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // Centred across, with the text's lower edge on the middle line: on an 800 wide display a 100
    // wide text starts at x 350.
    ImGui::SetCursorPos({(io.DisplaySize.x - size.x) * 0.5f, io.DisplaySize.y * 0.5f - size.y});
    // Alpha swings between 0.2 and 1.0 about every 1.6 s; unscaled time keeps it moving while game
    // time is stopped.
    float pulse = 0.6f + 0.4f * static_cast<float>(std::sin(Engine::Time::unscaledTime() * 4.0));
    ImGui::TextColored(ImVec4(0.3f, 0.9f, 1.0f, pulse), "%s", text.c_str());
    ImGui::End();
    ImGui::PopStyleColor();
}

} // namespace Korvane::UI
