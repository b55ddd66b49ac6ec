#pragma once
#include "Engine/Core/World.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/ScreenCapture.h"
#include "Support/HeadlessGui.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <imgui_impl_opengl3.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace TestSupport {

// The interface drawn by ImGui's own OpenGL renderer into an offscreen target, one frame per world
// frame. Needs the shared GL context (OffscreenGL::Ensure). With KORVANE_UI_SHOT_DIR set, Save
// writes the frames there as PNG files to look at.
class GuiRenderTarget {
public:
    GuiRenderTarget(int width, int height) : width_(width), height_(height), gui_(glm::vec2(width, height)) {
        ImGui_ImplOpenGL3_Init("#version 330 core");
        target_ = std::make_unique<Engine::RenderTexture>(width, height);
        Engine::World::Get().renderPhase = [this] {
            ImGui_ImplOpenGL3_NewFrame();
            ImGui::NewFrame();
            Engine::World::Get().DispatchOnGUI();
            ImGui::Render();
            Engine::RenderTexture::SetActive(target_.get());
            glViewport(0, 0, width_, height_);
            glClearColor(0.02f, 0.01f, 0.06f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            Engine::RenderTexture::SetActive(nullptr);
        };
    }
    ~GuiRenderTarget() {
        Engine::World::Get().renderPhase = nullptr;
        ImGui_ImplOpenGL3_Shutdown();
    }
    GuiRenderTarget(const GuiRenderTarget&) = delete;
    GuiRenderTarget& operator=(const GuiRenderTarget&) = delete;

    // Rows top first, RGBA8.
    void Read() { pixels_ = target_->ReadPixels(); }
    // The colour at a point given in the 1920x1080 reference units.
    glm::ivec3 At(float refX, float refY) const {
        const int x = static_cast<int>(refX * static_cast<float>(width_) / 1920.0f);
        const int y = static_cast<int>(refY * static_cast<float>(height_) / 1080.0f);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    void Save(const std::string& name) const {
        if (const char* dir = std::getenv("KORVANE_UI_SHOT_DIR"))
            Engine::ScreenCapture::WritePng(std::string(dir) + "/" + name, pixels_, width_, height_);
    }

private:
    int width_, height_;
    HeadlessGui gui_;
    std::unique_ptr<Engine::RenderTexture> target_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace TestSupport
