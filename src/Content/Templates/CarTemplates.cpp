#include "Characters/CarWheel.h"
#include "Characters/SplineCar.h"
#include "Content/Meshes/CarMeshes.h"
#include "Content/Registration.h"
#include "Content/Templates/ContentTemplates.h"
#include "Content/Themes.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/TrackContentDetector.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace Korvane::Content {
namespace {

using MeshUtils::MeshData_f;

// The template's own colours until the player picks theirs: a hot magenta body that stands out on
// the cyan-edged dark road, pale cyan wheel disks.
constexpr glm::vec4 kBodyColor{0.92f, 0.10f, 0.40f, 1.0f};
constexpr glm::vec4 kDiskColor{0.70f, 0.86f, 0.95f, 1.0f};

// The colour scaled to full brightness: what edges, lights and glows take.
glm::vec4 Bright(const glm::vec4& c) {
    const float m = std::max({c.r, c.g, c.b, 1e-4f});
    return {c.r / m, c.g / m, c.b / m, 1.0f};
}

std::shared_ptr<Engine::Material> CarPaint(const glm::vec4& color, float glossiness, float rim) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("car"), "CarPaint");
    m->SetColor("_MainCol", color);
    m->SetColor("_BackEmissionCol", Bright(kBodyColor) * rim);
    m->SetFloat("_Glossiness", glossiness);
    return m;
}

std::shared_ptr<Engine::Material> Glow(const glm::vec4& color, const char* name) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("particle"), name);
    m->SetColor("_Color", color);
    return m;
}

Engine::GameObject& Part(Engine::GameObject& parent, const std::string& name, const MeshData_f& md,
                         std::shared_ptr<Engine::Material> material) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    auto mesh = md.ToMesh();
    mesh->SetName(name);
    mesh->RecalculateBounds();
    go.AddComponent<Engine::MeshFilter>().mesh = std::move(mesh);
    go.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalPosition(localPosition);
    return go;
}

void Wheel(Engine::GameObject& body, const std::string& name, float side, float axleZ,
           const std::shared_ptr<Engine::Material>& tire, const std::shared_ptr<Engine::Material>& disk) {
    auto& pivot = Child(body, name, {side * CarMeshes::kWheelX, CarMeshes::kWheelRadius, axleZ});
    pivot.AddComponent<Characters::CarWheel>().rotationAxis = {1, 0, 0};
    Part(pivot, "Tire", CarMeshes::Tire(), tire);
    Part(pivot, "Disk", CarMeshes::Disk(side), disk);
}

void Exhaust(Engine::GameObject& body, const std::string& name, float side, const std::shared_ptr<Engine::Material>& glow) {
    auto& go = Child(body, name, CarMeshes::ExhaustOutlet(side));
    go.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))); // blows backwards
    auto& ps = go.AddComponent<Engine::ParticleSystem>();
    ps.maxParticles = 120;
    ps.startLifetime = 0.3f;
    ps.startSpeed = 5.0f;
    ps.startSize = 0.2f;
    ps.rateOverTime = 120;
    ps.boxSize = {0.08f, 0.08f, 0.02f};
    ps.randomDirection = 0.05f;
    ps.startColor = Bright(kBodyColor) * glm::vec4(1.2f, 1.2f, 1.2f, 0.4f);
    ps.SetSharedMaterial(glow);
}

// A low sports car: lofted body and glass canopy, spoiler, four wheels (tire and a disk in the
// player's colour), glowing flank stripes and lights, an underglow and two exhaust streams.
void BuildDefaultCar(Engine::GameObject& root) {
    auto& coords = root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& body = Child(root, "ModelContainer", {0, 0, 0});

    auto& car = root.AddComponent<Characters::SplineCar>();
    car.Codename = "Default";
    car.coordsGoComponent = &coords;
    car.modelContainer = &body.transform();
    car.slideSpeed = 0.12f;
    car.rotationCoeff = 0.2f;
    car.wheelRadius = CarMeshes::kWheelRadius;
    // In the body, at its middle: what the car touches follows its slide.
    auto& detector = Child(body, "ContentDetector", {0, 0.5f, 0}).AddComponent<LevelModules::TrackContentDetector>();
    detector.radius = 1.0f;
    detector.mask = Engine::Physics::LayerBit(kContentLayer); // crystals and pillars only, not the scenery
    car.contentDetector = &detector;

    const glm::vec4 bright = Bright(kBodyColor);
    Part(body, "Body", CarMeshes::Body(), CarPaint(kBodyColor, 0.65f, 0.55f));
    Part(body, "Glass", CarMeshes::Glass(), CarPaint({0.02f, 0.03f, 0.07f, 1}, 0.95f, 0.7f));
    Part(body, "Spoiler", CarMeshes::Spoiler(), CarPaint({0.05f, 0.05f, 0.07f, 1}, 0.4f, 0.6f));
    Part(body, "ExhaustPipes", CarMeshes::ExhaustPipes(), CarPaint({0.3f, 0.3f, 0.34f, 1}, 0.8f, 0.5f));
    auto lights = CarPaint(bright, 0.0f, 0.0f);
    lights->SetColor("_EmissionCol", bright * 1.6f);
    Part(body, "Lights", CarMeshes::Lights(), lights);
    Part(body, "Underglow", CarMeshes::Underglow(), Glow(bright * 0.9f, "Underglow"));

    const auto tire = CarPaint({0.025f, 0.025f, 0.03f, 1}, 0.15f, 0.35f);
    const auto disk = CarPaint(kDiskColor, 0.85f, 0.9f);
    Wheel(body, "WheelFrontLeft", -1, CarMeshes::kFrontAxleZ, tire, disk);
    Wheel(body, "WheelFrontRight", 1, CarMeshes::kFrontAxleZ, tire, disk);
    Wheel(body, "WheelRearLeft", -1, CarMeshes::kRearAxleZ, tire, disk);
    Wheel(body, "WheelRearRight", 1, CarMeshes::kRearAxleZ, tire, disk);

    const auto exhaust = Glow({1, 1, 1, 1}, "Exhaust");
    Exhaust(body, "ExhaustLeft", -1, exhaust);
    Exhaust(body, "ExhaustRight", 1, exhaust);
}

} // namespace

void RegisterCarTemplates() { Engine::Templates::Register(kDefaultCarTemplate, BuildDefaultCar); }

} // namespace Korvane::Content
