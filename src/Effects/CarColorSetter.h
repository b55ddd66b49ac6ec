#pragma once
#include "Effects/ColoredCarParts.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Korvane::Characters {
class SplineCar;
}

namespace Korvane::Effects {

class EngineParticle;

// Paints a car in the player's colours for it, kept in the save per car, and gives its exhaust and
// rim glow the bright version of the body colour.
class CarColorSetter : public Engine::Component {
public:
    Engine::Ref<Characters::SplineCar> Car;
    std::vector<Engine::Ref<ColoredCarBody>> Bodies;
    std::vector<Engine::Ref<ColoredCarGlass>> Glasses;
    std::vector<Engine::Ref<ColoredCarSpoiler>> Spoilers;
    std::vector<Engine::Ref<ColoredCarWheelDisk>> Disks;
    std::vector<Engine::Ref<ColoredCarWheelTire>> Tires;
    std::vector<Engine::Ref<EngineParticle>> EngineParticles;

    bool IsInitialized() const { return initialized_; }
    void SetIsInitialized(bool value) { initialized_ = value; }

    // The colours the first body and the first wheel disk show now, if the car has them.
    std::optional<glm::vec4> BodyColor() const;
    std::optional<glm::vec4> DiskColor() const;

    void SetBodyColor(const glm::vec4& col);
    void SetDisksColor(const glm::vec4& col);
    void LoadColors();
    void UpdateBodyColors();
    void UpdateDisksColors();

    // The save's keys of a car's two colours.
    static std::string BodyColorKey(const std::string& codename) { return codename + "_bodyColor"; }
    static std::string DiskColorKey(const std::string& codename) { return codename + "_diskColor"; }
    // The save holds the digits without "#".
    static bool HexToColor(const std::string& hex, glm::vec4& col);

    void Start() override;

private:
    std::optional<glm::vec4> SavedColor(const std::string& key) const;
    bool initialized_ = false;
};

} // namespace Korvane::Effects
