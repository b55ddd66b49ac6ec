#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Camera;
class GameObject;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Korvane::Content {

// The menu's 3D scene: a dark showroom with the car's turntable podium in the middle, a row of
// screens behind it for the level previews, a wall of light strips to the right for the tracks
// and one to the left for the modes. The camera glides between the panels' viewpoints.
struct Showroom {
    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraFollow = nullptr;
    Engine::Transform* podium = nullptr;      // the turntable's top: where the car stands
    Engine::Rigidbody* podiumBody = nullptr;  // spun by dragging
    Engine::Transform* screensRow = nullptr;  // the level previews' container; preview i at x = -i × kRowSpacing
    // The camera's viewpoints, one per panel.
    Engine::Transform* characterView = nullptr;
    Engine::Transform* levelsView = nullptr;
    Engine::Transform* trackSourceView = nullptr;
    Engine::Transform* localTracksView = nullptr;
    Engine::Transform* modeView = nullptr;

    static constexpr float kScreenSpacing = 8.0f;
    // The level gallery's spacing: negative, so the next screen stands to the viewer's right.
    static constexpr float kRowSpacing = -kScreenSpacing;
    static constexpr glm::vec2 kScreenSize{6.4f, 3.6f};
};

Showroom BuildShowroom();

} // namespace Korvane::Content
