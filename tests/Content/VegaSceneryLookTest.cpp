#include "Content/Levels/VegaTrack.h"
#include "Content/Registration.h"
#include "Content/Templates/VegaSceneryTemplates.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/RenderSceneFixture.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

// The Vega look (sky, fog, bloom camera) with an arc over the road ahead and an obelisk of each
// kind beside it, as the race camera sees them.
class VegaSceneryLookTest : public TestSupport::RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        Engine::Time::Reset();
        Korvane::Content::RegisterVegaSceneryTemplates();
        camera = &Korvane::Content::BuildVegaLook();
        camera->targetTexture = std::make_shared<Engine::RenderTexture>(kWidth, kHeight, Engine::TextureFormat::RGBA8, true);
        camera->transform().SetPosition({0, 14, -34});
        camera->transform().SetRotation(Engine::Rotation::LookRotation({0, -0.12f, 1}, {0, 1, 0}));
        flow = &Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
    }

    Engine::GameObject& Place(const char* templateName, glm::vec3 position, glm::quat rotation) {
        Engine::GameObject* go = Engine::Templates::Instantiate(templateName);
        auto* coords = go->GetComponent<CoordinatesAnchor::CoordsTr>();
        coords->SetPosInCoords(MathUtils::Vector3d(position));
        coords->SetRotationInCoords(rotation);
        SoundUtils::ISpectrumObserver::ConnectAll(*go, *flow);
        return *go;
    }

    std::vector<std::uint8_t> Render() {
        Engine::World::Get().Frame(1.0 / 60);
        Engine::RenderPipeline::RenderFrame();
        auto px = camera->targetTexture->ReadPixels();
        // KORVANE_SHOTS=dir keeps the frame for a person to look at.
        if (const char* dir = std::getenv("KORVANE_SHOTS"))
            Engine::ScreenCapture::WritePng((std::filesystem::path(dir) / (name + ".png")).string(), px, kWidth, kHeight);
        return px;
    }

    // Colour at a world point, as drawn.
    glm::ivec3 At(const std::vector<std::uint8_t>& px, glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x = std::clamp(int(s.x), 0, kWidth - 1), y = std::clamp(kHeight - 1 - int(s.y), 0, kHeight - 1);
        const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    Engine::Camera* camera = nullptr;
    SoundUtils::SpectrumFlow* flow = nullptr;
    std::string name = "vega_scenery";
};

TEST_F(VegaSceneryLookTest, ArcGlowsCyanAndObelisksAreDarkWithBrightEdges) {
    flow->spectrum_sum = 0.9f;
    const glm::vec3 arcAt{0, 0, 90};
    Place(Korvane::Content::kVegaArcTemplate, arcAt, glm::quat(1, 0, 0, 0));
    const glm::vec3 obelisk0At{-70, 10, 170}, obelisk1At{80, 0, 210};
    const glm::quat obelisk0Rotation = Engine::Rotation::Euler({0, 30, 12});
    Place(Korvane::Content::kVegaObelisk0Template, obelisk0At, obelisk0Rotation);
    Place(Korvane::Content::kVegaObelisk1Template, obelisk1At, Engine::Rotation::Euler({0, 10, -20}));
    const auto px = Render();

    const glm::ivec3 ringTop = At(px, arcAt + glm::vec3(0, 34, 0));
    EXPECT_GT(ringTop.g, 180) << "the top of the ring glows";
    EXPECT_GT(ringTop.b, 180);
    EXPECT_GT(ringTop.g, ringTop.r) << "cyan, not white";
    // The middle of the face turned towards the camera, clear of the edge lines.
    const glm::ivec3 body = At(px, obelisk0At + obelisk0Rotation * glm::vec3(0, 0, -4.5f));
    EXPECT_LT(body.r + body.g + body.b, 120) << "the obelisk's face is dark";
    EXPECT_LT(body.r + body.g + body.b, ringTop.r + ringTop.g + ringTop.b);
}

TEST_F(VegaSceneryLookTest, TheRingBrightensWithTheMusic) {
    name = "vega_scenery_calm";
    const glm::vec3 arcAt{0, 0, 90};
    Place(Korvane::Content::kVegaArcTemplate, arcAt, glm::quat(1, 0, 0, 0));
    flow->spectrum_sum = 0.0f;
    const auto calm = Render();
    flow->spectrum_sum = 1.0f;
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 60);
    name = "vega_scenery_loud";
    const auto loud = Render();
    // The ring also breathes wider, so compare the light of the whole frame.
    long calmLight = 0, loudLight = 0;
    for (std::size_t i = 0; i < calm.size(); ++i)
        if (i % 4 != 3) {
            calmLight += calm[i];
            loudLight += loud[i];
        }
    EXPECT_GT(loudLight, calmLight + calmLight / 20);
}

} // namespace
