#pragma once
#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "LevelModules/FreeSplineGeometry.h"

#include <memory>
#include <vector>

namespace CharacterTestSupport {

// A small car as a template builds one: a root with its coordinate component and the car, and a
// body child that slides.
inline Korvane::Characters::SplineCar& MakeCar(const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& coords) {
    Engine::World::Get().BeginConstruction();
    auto& root = Engine::GameObject::Create("Car");
    auto& coordsTr = root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& body = Engine::GameObject::Create("ModelContainer");
    body.transform().SetParent(&root.transform(), false);
    auto& car = root.AddComponent<Korvane::Characters::SplineCar>();
    car.coordsGoComponent = &coordsTr;
    car.modelContainer = &body.transform();
    Engine::World::Get().EndConstruction();
    coordsTr.SetCoords(coords);
    return car;
}

// A winding, climbing track built from a varying envelope.
inline std::unique_ptr<Korvane::LevelModules::FreeSplineGeometry> MakeTrack() {
    auto track = std::make_unique<Korvane::LevelModules::FreeSplineGeometry>();
    track->biScale = MathUtils::Vector3d(1, 1, 1);
    track->outroLen = 20;
    std::vector<float> envelope(600);
    for (std::size_t i = 0; i < envelope.size(); ++i) envelope[i] = 0.3f + 0.2f * float((i / 40) % 3);
    track->GeneratePoints(envelope);
    return track;
}

} // namespace CharacterTestSupport
