#pragma once
#include "Effects/MeshRendererColorSetter.h"
#include "Engine/Core/Component.h"

namespace Korvane::Effects {

// Marks a coloured part of a car and colours its renderer. The kinds differ only in which of the
// car colour setter's lists finds them.
class ColoredCarPart : public Engine::Component {
public:
    Effects::MeshRendererColorSetter MeshRendererColorSetter;
    void Awake() override;
};

class ColoredCarBody : public ColoredCarPart {};
class ColoredCarGlass : public ColoredCarPart {};
class ColoredCarSpoiler : public ColoredCarPart {};
class ColoredCarWheelDisk : public ColoredCarPart {};
class ColoredCarWheelTire : public ColoredCarPart {};

} // namespace Korvane::Effects
