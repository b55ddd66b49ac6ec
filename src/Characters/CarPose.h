#pragma once
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Korvane::Characters {

// Turning the car to the track's frame, shared by the ride and the outro.
struct CarPose {
    // Looks along `forward` with `up` as up; a zero vector leaves the rotation as it was.
    static void Look(Engine::Transform& transform, const glm::vec3& forward, const glm::vec3& up);
};

} // namespace Korvane::Characters
