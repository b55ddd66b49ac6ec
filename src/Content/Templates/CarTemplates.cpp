/*
 * Registers one template per car design, with a callback that assembles the car under the root it
 * is given. BuildCar puts the driving, colour and effect components on the root and hangs
 * everything visible under a ModelContainer child, so the model can move apart from the root.
 * Meshes come from CarMeshes, shaped by the design, and the helpers here wrap each in a game
 * object with a material. Marker components tag the parts that can be recoloured.
 */
#include "Characters/CarWheel.h"
#include "Characters/SplineCar.h"
#include "Content/Templates/CarTemplates.h"
#include "Content/Meshes/CarMeshes.h"
#include "Content/Registration.h"
#include "Content/Templates/ContentTemplates.h"
#include "Content/Themes.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/CarColorSetter.h"
#include "Effects/ColoredCarParts.h"
#include "Effects/DisplaceEffect.h"
#include "Effects/EngineParticle.h"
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

// The colour scaled to full brightness: what edges, lights and glows take.
glm::vec4 Bright(const glm::vec4& c) {
    // Dividing by the strongest channel brings it to 1 and keeps the hue: (0.2, 0.4, 0.1) becomes
    // (0.5, 1, 0.25). The small floor keeps black from dividing by zero, so black stays black.
    // Alpha is set to 1 whatever it was.
    const float m = std::max({c.r, c.g, c.b, 1e-4f});
    return {c.r / m, c.g / m, c.b / m, 1.0f};
}

std::shared_ptr<Engine::Material> CarPaint(const glm::vec4& color, const glm::vec4& rimColor, float glossiness, float rim) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("car"), "CarPaint");
    m->SetColor("_MainCol", color);
    // Bright has already brought the strongest channel to 1, so `rim` is in effect the peak of
    // this emission: 0.55 for the body, however dark its paint.
    m->SetColor("_BackEmissionCol", Bright(rimColor) * rim);
    m->SetFloat("_Glossiness", glossiness);
    return m;
}

std::shared_ptr<Engine::Material> Material(const char* shader, const char* name, const glm::vec4& color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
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
    // The name and bounds are set before this point because the handle is moved away here and must
    // not be used afterwards.
    go.AddComponent<Engine::MeshFilter>().mesh = std::move(mesh);
    go.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

// A part the player's colour editor or the colour setter finds by its marker.
template <class Marker>
void Colored(Engine::GameObject& part) {
    part.AddComponent<Marker>();
}

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    // Set after parenting, so the offset counts from the parent and not from the world's origin.
    go.transform().SetLocalPosition(localPosition);
    return go;
}

void Wheel(Engine::GameObject& body, const CarDesign& design, const std::string& name, float side, float axleZ,
           const std::shared_ptr<Engine::Material>& tire, const std::shared_ptr<Engine::Material>& disk) {
    // The pivot sits one wheel radius above the body's origin, so a tire of that radius just
    // reaches y = 0. A side of -1 or 1 mirrors it across the car. Tire and disk are both children
    // of the pivot and turn with it.
    auto& pivot = Child(body, name, {side * design.wheelX, design.wheelRadius, axleZ});
    pivot.AddComponent<Characters::CarWheel>().rotationAxis = {1, 0, 0};
    Colored<Effects::ColoredCarWheelTire>(Part(pivot, "Tire", CarMeshes::Tire(design), tire));
    Colored<Effects::ColoredCarWheelDisk>(Part(pivot, "Disk", CarMeshes::Disk(design, side), disk));
}

void Exhaust(Engine::GameObject& body, const CarDesign& design, const std::string& name, float side,
             const std::shared_ptr<Engine::Material>& glow) {
    auto& go = Child(body, name, CarMeshes::ExhaustOutlet(design, side));
    go.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))); // blows backwards
    auto& ps = go.AddComponent<Engine::ParticleSystem>();
    // At 120 particles a second living 0.3 seconds each, about 36 are alive at once, well below
    // this cap. At the start speed of 5 each travels about 1.5 units.
    ps.maxParticles = 120;
    ps.startLifetime = 0.3f;
    ps.startSpeed = 5.0f;
    ps.startSize = 0.2f;
    ps.rateOverTime = 120;
    ps.boxSize = {0.08f, 0.08f, 0.02f};
    ps.randomDirection = 0.05f;
    ps.startColor = glm::vec4(1.2f, 1.2f, 1.2f, 0.4f);
    ps.SetSharedMaterial(glow);
    // The louder the music, the faster the exhaust.
    go.AddComponent<Effects::EngineParticle>().multiplier = 0.06f;
}

// A low-poly car of one design: lofted body and glass canopy, spoiler, four wheels (tire and a
// disk in the player's colour), glowing flank stripes and lights, an underglow and two exhaust
// streams; the colour setter, the blow-and-dissolve effect and the content detector.
void BuildCar(Engine::GameObject& root, const CarDesign& design) {
    auto& coords = root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& body = Child(root, "ModelContainer", {0, 0, 0});

    auto& car = root.AddComponent<Characters::SplineCar>();
    car.Codename = design.codename;
    car.coordsGoComponent = &coords;
    // The car gets the container rather than the root, so what it does to the model leaves the
    // root's own transform alone.
    car.modelContainer = &body.transform();
    car.slideSpeed = 0.12f;
    car.rotationCoeff = 0.2f;
    car.wheelRadius = design.wheelRadius;
    // In the body, at its middle: what the car touches follows its slide.
    auto& detector = Child(body, "ContentDetector", {0, 0.5f, 0}).AddComponent<LevelModules::TrackContentDetector>();
    detector.radius = 1.0f;
    detector.mask = Engine::Physics::LayerBit(kContentLayer); // crystals and pillars only, not the scenery
    car.contentDetector = &detector;

    const glm::vec4 paint = design.bodyColor;
    const glm::vec4 bright = Bright(paint);
    Colored<Effects::ColoredCarBody>(Part(body, "Body", CarMeshes::Body(design), CarPaint(paint, paint, 0.65f, 0.55f)));
    // Glass, spoiler, pipes and tires have dark or grey base colours of their own but take the
    // body paint as rim colour, which ties them to the car's hue.
    Colored<Effects::ColoredCarGlass>(
        Part(body, "Glass", CarMeshes::Glass(design), CarPaint({0.02f, 0.03f, 0.07f, 1}, paint, 0.95f, 0.7f)));
    Colored<Effects::ColoredCarSpoiler>(
        Part(body, "Spoiler", CarMeshes::Spoiler(design), CarPaint({0.05f, 0.05f, 0.07f, 1}, paint, 0.4f, 0.6f)));
    Part(body, "ExhaustPipes", CarMeshes::ExhaustPipes(design), CarPaint({0.3f, 0.3f, 0.34f, 1}, paint, 0.8f, 0.5f));
    auto lights = CarPaint(bright, bright, 0.0f, 0.0f);
    // Gloss and rim are zero here, so the glow comes from this emission. Its strongest channel
    // reaches 1.6, above the 1.0 of the base colour.
    lights->SetColor("_EmissionCol", bright * 1.6f);
    Part(body, "Lights", CarMeshes::Lights(design), lights);
    Part(body, "Underglow", CarMeshes::Underglow(design), Material("glow", "Underglow", bright * 0.9f));

    // One tire and one disk material serve all four wheels, so a change made to the shared
    // material shows on each of them.
    const auto tire = CarPaint({0.025f, 0.025f, 0.03f, 1}, paint, 0.15f, 0.35f);
    const auto disk = CarPaint(design.diskColor, paint, 0.85f, 0.9f);
    Wheel(body, design, "WheelFrontLeft", -1, design.frontAxleZ, tire, disk);
    Wheel(body, design, "WheelFrontRight", 1, design.frontAxleZ, tire, disk);
    Wheel(body, design, "WheelRearLeft", -1, design.rearAxleZ, tire, disk);
    Wheel(body, design, "WheelRearRight", 1, design.rearAxleZ, tire, disk);

    const auto exhaust = Material("particle", "Exhaust", {1, 1, 1, 1});
    Exhaust(body, design, "ExhaustLeft", -1, exhaust);
    Exhaust(body, design, "ExhaustRight", 1, exhaust);

    root.AddComponent<Effects::CarColorSetter>();
    auto& effect = root.AddComponent<Effects::DisplaceEffect>();
    // Music pushes the triangles out on the loudest tenth of a track (loudness above 0.5).
    effect.dispSpectrumCoeff = 0.01f;
    // Goes with the coefficient above: a loudness of 0.5 times 0.01 is 0.005. Change one without
    // the other and the loudness at which the effect sets in moves.
    effect.dispSpectrumThreshold = 0.005f;
    effect.dispDampCoeff = 2.5f;
    effect.dissolveSpeed = 2.2f;
    // Linked last because the effect is created after the car component.
    car.displaceEffect = &effect;
}

} // namespace

// The codename is the only part that varies, so two designs with the same codename would ask for
// the same template name.
std::string CarTemplateName(const CarDesign& design) { return "Car_" + design.codename; }

void RegisterCarTemplates() {
    // Each callback keeps a reference to its design, not a copy. The list behind CarDesigns() must
    // therefore stay alive and in place for as long as cars can be built from these templates.
    for (const CarDesign& design : CarDesigns())
        Engine::Templates::Register(CarTemplateName(design), [&design](Engine::GameObject& root) { BuildCar(root, design); });
}

} // namespace Korvane::Content
