/*
 * Builds the default car from its template and checks its parts, its meshes, its wheel spin and
 * its look. The first tests read components and geometry straight from the object tree, after a
 * frame or two where the car must first hand itself to its wheels. The last one renders the car on
 * a dark road from three viewpoints and judges the pictures by counting pixels, so it tests
 * colours and lighting only roughly.
 */
#include "Characters/CarWheel.h"
#include "Characters/SplineCar.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Templates.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderSceneFixture.h"
#include "Engine/Render/ScreenCapture.h"
#include "Support/WorldFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using Korvane::Characters::CarWheel;
using Korvane::Characters::SplineCar;

namespace {

Engine::GameObject& NewCar() {
    // Registration comes first because the template is looked up by its name.
    Korvane::Content::RegisterAll();
    Engine::GameObject* car = Engine::Templates::Instantiate(Korvane::Content::kDefaultCarTemplate);
    EXPECT_NE(car, nullptr);
    return *car;
}

std::vector<Engine::MeshFilter*> Meshes(const Engine::GameObject& car) {
    std::vector<Engine::MeshFilter*> out;
    car.GetComponentsInChildren(out);
    return out;
}

using CarTemplate = TestSupport::WorldFixture;

TEST_F(CarTemplate, IsASplineCarWithItsBodyWheelsAndExhausts) {
    Engine::GameObject& root = NewCar();
    SplineCar* car = root.GetComponent<SplineCar>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->CoordsGoComponent(), nullptr);
    ASSERT_NE(car->modelContainer.get(), nullptr);
    // The container must be an object of its own: it slides sideways while the root stays on the
    // centre line.
    EXPECT_NE(car->modelContainer.get(), &root.transform());
    // Wheels learn their car and radius in this frame; before it the checks on Car and Radius
    // below would fail.
    Frames(1);
    std::vector<CarWheel*> wheels;
    root.GetComponentsInChildren(wheels);
    ASSERT_EQ(wheels.size(), 4u);
    for (CarWheel* w : wheels) {
        EXPECT_EQ(w->Car(), car);
        EXPECT_GT(w->Radius(), 0.0f);
        // A wheel stands on the road.
        EXPECT_NEAR(w->transform().localPosition().y, w->Radius(), 1e-6f);
    }
    std::vector<Engine::ParticleSystem*> exhausts;
    root.GetComponentsInChildren(exhausts);
    ASSERT_EQ(exhausts.size(), 2u);
    for (auto* e : exhausts) {
        // A forward z below -0.99 allows about 8 degrees off straight back.
        EXPECT_LT(e->transform().forward().z, -0.99f); // blowing backwards
        EXPECT_TRUE(e->isPlaying());
    }
    for (const char* part : {"Body", "Glass", "Spoiler", "Lights", "Underglow"})
        EXPECT_NE(car->modelContainer->Find(part), nullptr) << part;
}

TEST_F(CarTemplate, EveryFacetIsWoundToFaceItsNormal) {
    Engine::GameObject& root = NewCar();
    for (Engine::MeshFilter* f : Meshes(root)) {
        const Engine::Mesh& m = *f->mesh;
        // An empty mesh would skip the loop below and pass without a check.
        ASSERT_GT(m.triangles().size(), 0u) << f->gameObject().name();
        // Normals are looked up with vertex indices, so there must be one for each vertex.
        ASSERT_EQ(m.normals().size(), m.vertices().size());
        const auto& v = m.vertices();
        const auto& t = m.triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            // Wound so the face's front is its normal side.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), m.normals()[t[i]]), 0.0f) << f->gameObject().name() << " " << i;
        }
    }
}

TEST_F(CarTemplate, ItsWheelsSpinAsItRides) {
    Engine::GameObject& root = NewCar();
    SplineCar* car = root.GetComponent<SplineCar>();
    Frames(2);
    Engine::Transform* disk = car->modelContainer->Find("WheelFrontLeft")->Find("Disk");
    const glm::quat before = disk->rotation();
    car->CoordsGoComponent()->SetPosInCoords({0, 0, 0.3});
    // 0.02 s is just the floor of the frame time in the spin formula; a shorter frame would turn
    // the wheel less than distance over time suggests.
    Frames(1, 0.02);
    // 0.3 units in 0.02 s on a 0.36 radius: about 42 degrees, about the axle.
    const glm::quat turn = glm::inverse(before) * disk->rotation();
    // The quotient counts as degrees as it stands: 0.3 / 0.02 = 15 units a second, and 15 / 0.36
    // is about 41.67.
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 0.3f / 0.02f / 0.36f, 0.05f);
}

class CarTemplateLook : public TestSupport::RenderSceneFixture {};

TEST_F(CarTemplateLook, ReadsAgainstTheNightRoad) {
    constexpr int kW = 480, kH = 270;
    Engine::RenderSettings::ambientLight = {0.25f, 0.22f, 0.4f, 1};
    Engine::RenderSettings::lightDirection = {0.4f, -1.0f, 0.6f};
    Engine::RenderSettings::lightColor = {0.8f, 0.85f, 1.0f, 1};
    Engine::GameObject& root = NewCar();
    auto& road = MakeSquare({0, 0, 20}, {0.03f, 0.03f, 0.06f, 1});
    // The quarter turn about x lays the square flat and carries its local y onto world z, so the
    // 40 in the scale runs along the road and the 30 across it.
    road.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    road.transform().SetLocalScale({30, 40, 1});

    Engine::Camera& cam = MakeCamera(true);
    cam.backgroundColor = {0.02f, 0.01f, 0.06f, 1};
    cam.targetTexture = std::make_shared<Engine::RenderTexture>(kW, kH, Engine::TextureFormat::RGBA8);
    cam.gameObject().AddComponent<Engine::Bloom>();

    struct Shot {
        const char* name;
        glm::vec3 position;
        glm::vec3 lookAt;
    };
    const Shot shots[] = {
        {"chase", {0, 2.17f, -4.8f}, {0, 0.6f, 4}},
        {"side", {-5.5f, 2.2f, 3.5f}, {0, 0.5f, 0}},
        {"rear", {-2.2f, 0.9f, -4.5f}, {0, 0.4f, -2.4f}},
    };
    for (const Shot& s : shots) {
        cam.transform().SetPosition(s.position);
        cam.transform().SetRotation(Engine::Rotation::LookRotation(s.lookAt - s.position, {0, 1, 0}));
        for (int i = 0; i < 20; ++i) Engine::World::Get().Frame(1.0 / 60.0); // exhausts fill in
        Engine::RenderPipeline::RenderFrame();
        const auto px = cam.targetTexture->ReadPixels();
        // With the variable set to a directory, each picture is also written there, the first as
        // car_chase.png. The checks are the same either way.
        if (const char* dir = std::getenv("KORVANE_CAR_SHOT"))
            Engine::ScreenCapture::WritePng(std::string(dir) + "/car_" + s.name + ".png", px, kW, kH);
        // The body's magenta fills a good part of the frame; the sky stays dark.
        int magenta = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Four bytes a pixel, row by row: x = 3, y = 2 starts at (2 * 480 + 3) * 4 = 3852.
                const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
                // Magenta here means red above 90 and more than twice the green, with blue above
                // green too: (200, 60, 120) counts, (100, 60, 80) does not.
                if (px[i] > 90 && px[i] > px[i + 1] * 2 && px[i + 2] > px[i + 1]) ++magenta;
            }
        // 480 * 270 / 50 = 2592, so more than two percent of the picture must be magenta.
        EXPECT_GT(magenta, kW * kH / 50) << s.name;
        EXPECT_LT(px[0] + px[1] + px[2], 60) << s.name; // top-left corner: night sky
    }
    (void)root;
}

} // namespace
