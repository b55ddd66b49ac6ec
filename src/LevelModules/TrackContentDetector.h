#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Physics.h"
#include "LevelModules/LevelContentDetector.h"
#include "MathUtils/Vector3d.h"

#include <cstdint>
#include <vector>

namespace CoordinatesAnchor {
class CoordsTr;
}
namespace Engine {
class Collider;
}

namespace Korvane::LevelModules {

// Sits on the car: each frame sweeps a capsule over the stretch the car covered since the previous
// frame (and one more frame ahead) and reports every content object whose collider it touches.
class TrackContentDetector : public LevelContentDetector {
public:
    // Set by the template or scene that builds it.
    float radius = 1;
    std::uint32_t mask = Engine::Physics::AllLayers; // the layers that hold content colliders

    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsTr; // the car's; set by the car
    MathUtils::Vector3d lastPos;                        // the car's position at the previous frame

    void Update() override;
    void TestCapsulePoint();

private:
    std::vector<LevelContents::LevelContentObj*> toInvoke;
    std::vector<Engine::Collider*> hits_; // kept between frames: the sweep allocates nothing
};

} // namespace Korvane::LevelModules
