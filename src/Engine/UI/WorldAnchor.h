#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {

class Camera;
class Canvas;
class Transform;

// Pins an interface object (a label) to a point in the 3D world: each interface frame its rectangle
// is moved to where the active camera sees the point; behind the camera the object is not drawn.
class WorldAnchor : public Component {
public:
    Ref<Transform> target;       // followed when set, else worldPoint
    glm::vec3 worldPoint{0.0f};
    glm::vec3 worldOffset{0.0f};
    glm::vec2 screenOffset{0.0f}; // reference units
    Ref<Camera> camera;          // Camera::main() when empty

    // Where `world` appears on a canvas of `canvasSize` reference units, or nothing behind the camera.
    static std::optional<glm::vec2> CanvasPoint(const Camera& camera, glm::vec3 world, glm::vec2 canvasSize);

    // Moves the object's rectangle; false when the point cannot be seen.
    bool Apply(const Canvas& canvas);
};

} // namespace Engine
