#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Bloom;
}

namespace Korvane::Effects {

// Sets the bloom beside it to the player's bloom strength when the camera starts.
class BloomSetter : public Engine::Component {
public:
    // Set by the camera that builds it.
    float intens_high = 2.0f;
    float intens_low = 1.0f;
    Engine::Ref<Engine::Bloom> bloomEffect; // found on the same object

    void Start() override;
};

} // namespace Korvane::Effects
