/*
 * Draws the Vega look into an offscreen texture and reads the pixels back, so that tests can check
 * colours. A test aims the camera, places templates, sets the loudness on `flow`, and then calls
 * Render, whose buffer it scans itself or passes to At. Placed objects are connected to that one
 * shared `flow`, so a single value drives them all.
 */
#pragma once
#include "Content/Levels/Vega/VegaTrack.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderSceneFixture.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/ScreenCapture.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// The Vega look (sky, fog, bloom camera) rendered offscreen, with templates placed as their
// creators place them and a live spectrum whose loudness the test sets.
class LookFixture : public RenderSceneFixture {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    void SetUp() override {
        RenderSceneFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it is checked again here,
        // and a derived SetUp must do the same: after a skip, `camera` and `flow` are still null.
        if (IsSkipped()) return;
        Engine::Time::Reset();
        camera = &Korvane::Content::BuildVegaLook();
        // RGBA8 means four bytes per pixel, which the index in At relies on.
        camera->targetTexture = std::make_shared<Engine::RenderTexture>(kWidth, kHeight, Engine::TextureFormat::RGBA8, true);
        flow = &Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
    }

    void Aim(glm::vec3 position, glm::vec3 forward) {
        camera->transform().SetPosition(position);
        camera->transform().SetRotation(Engine::Rotation::LookRotation(forward, {0, 1, 0}));
    }

    // The template must already be registered and carry a CoordsTr on its root, through which it
    // is positioned. Observers are connected once, here, so children added afterwards are not
    // covered by this call.
    Engine::GameObject& Place(const char* templateName, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        Engine::GameObject* go = Engine::Templates::Instantiate(templateName);
        auto* coords = go->GetComponent<CoordinatesAnchor::CoordsTr>();
        coords->SetPosInCoords(MathUtils::Vector3d(position));
        coords->SetRotationInCoords(rotation);
        SoundUtils::ISpectrumObserver::ConnectAll(*go, *flow);
        return *go;
    }

    // Runs `frames` frames, then draws one and reads it back.
    std::vector<std::uint8_t> Render(int frames = 1) {
        // The step is fixed, so a result does not depend on the machine's speed: 3 frames advance
        // the world by 0.05 s.
        for (int i = 0; i < frames; ++i) Engine::World::Get().Frame(1.0 / 60);
        Engine::RenderPipeline::RenderFrame();
        auto px = camera->targetTexture->ReadPixels();
        // KORVANE_SHOTS=dir keeps the frame for a person to look at.
        if (const char* dir = std::getenv("KORVANE_SHOTS"))
            Engine::ScreenCapture::WritePng((std::filesystem::path(dir) / (name + ".png")).string(), px, kWidth, kHeight);
        return px;
    }

    // Colour at a world point, as drawn.
    glm::ivec3 At(const std::vector<std::uint8_t>& px, glm::vec3 world) const {
        // Screen y counts up from the bottom while the buffer's rows count down from the top, so y
        // = 0 reads row 269. Column 10 of row 2 starts at byte (2 * 480 + 10) * 4 = 3880. A point
        // off the screen is clamped and reads the nearest edge pixel.
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x = std::clamp(int(s.x), 0, kWidth - 1), y = std::clamp(kHeight - 1 - int(s.y), 0, kHeight - 1);
        const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    Engine::Camera* camera = nullptr;
    SoundUtils::SpectrumFlow* flow = nullptr;
    // Names the saved picture, so set it before Render; a second Render under the same name writes
    // to the same path.
    std::string name = "look";
};

} // namespace TestSupport
