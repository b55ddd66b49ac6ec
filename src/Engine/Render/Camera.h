#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective camera looking along its transform's forward (+z, left-handed).
// Every enabled camera renders each frame, lowest depth first.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 6000.0f;  // the intro flight starts 4000 units out
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.02f, 0.01f, 0.05f, 1.0f};
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu; // one bit per layer
    bool allowHDR = true;
    bool allowMSAA = false;
    // Share of the fog's distances this camera draws (nearer fog, fewer objects).
    float drawDistance = 1.0f;
    // Renders here instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera of lowest depth, or nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    // Pixels from the bottom-left corner; z is the distance in front of the camera (negative behind).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
};

} // namespace Engine
