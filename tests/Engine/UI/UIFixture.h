#pragma once
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Support/HeadlessGui.h"
#include "Support/WorldFixture.h"

#include <memory>
#include <string>

namespace TestSupport {

// A 1920x1080 headless interface (scale 1: reference units are pixels) with one canvas.
class UIFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        gui = std::make_unique<HeadlessGui>(glm::vec2(1920, 1080));
        canvas = &Engine::World::Get().CreateObject("canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        gui.reset();
    }

    // An object under `parent` (the canvas by default) with a rectangle at the top-left offset `pos`.
    Engine::GameObject& Panel(const std::string& name, glm::vec2 pos, glm::vec2 size, Engine::GameObject* parent = nullptr) {
        auto& go = Engine::World::Get().CreateObject(name);
        go.transform().SetParent(&(parent ? parent : canvas)->transform());
        go.AddComponent<Engine::RectTransform>().Place({0, 0}, pos, size);
        return go;
    }
    template <class W>
    W& Add(const std::string& name, glm::vec2 pos, glm::vec2 size, Engine::GameObject* parent = nullptr) {
        return Panel(name, pos, size, parent).AddComponent<W>();
    }

    // One frame with the mouse at `at`, pressed or not.
    static void MouseFrame(glm::vec2 at, bool down) {
        HeadlessGui::Mouse(at, down);
        Frames(1);
    }
    static void Click(glm::vec2 at) {
        MouseFrame(at, true);
        MouseFrame(at, false);
    }

    std::unique_ptr<HeadlessGui> gui;
    Engine::GameObject* canvas = nullptr;
};

} // namespace TestSupport
