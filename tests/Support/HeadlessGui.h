#pragma once
#include "Engine/Core/World.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FontLibrary.h"

#include <glm/glm.hpp>
#include <imgui.h>

namespace TestSupport {

// A Dear ImGui context with no renderer: fonts built into the atlas, a display size, and the world's
// render phase running one interface frame (NewFrame → OnGUI → Render). Input is injected through
// ImGui's IO (the mouse) or the event system (touches). Restores the previous context when done.
class HeadlessGui {
public:
    explicit HeadlessGui(glm::vec2 display = {1280.0f, 720.0f}) : previous_(ImGui::GetCurrentContext()) {
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {display.x, display.y};
        io.DeltaTime = 1.0f / 60.0f;
        fontsFound = Engine::FontLibrary::Load(*io.Fonts, Engine::DataFolders::Assets() / "fonts");
        unsigned char* pixels = nullptr;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
        Engine::EventSystem::Get().Reset();
        Engine::World::Get().renderPhase = [] {
            ImGui::NewFrame();
            Engine::World::Get().DispatchOnGUI();
            ImGui::Render();
        };
    }
    ~HeadlessGui() {
        Engine::World::Get().renderPhase = nullptr;
        Engine::EventSystem::Get().Reset();
        Engine::FontLibrary::Clear(*ImGui::GetIO().Fonts);
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous_);
    }
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

    static void Mouse(glm::vec2 position, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {position.x, position.y};
        io.MouseDown[0] = down;
    }
    static void Wheel(float notches) { ImGui::GetIO().MouseWheel = notches; }
    // Vertices the canvases drew into the background list in the last frame.
    static int BackgroundVertices() { return ImGui::GetBackgroundDrawList()->VtxBuffer.Size; }

    bool fontsFound = false;
    int atlasWidth = 0;
    int atlasHeight = 0;

private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
};

} // namespace TestSupport
