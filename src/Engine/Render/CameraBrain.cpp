/*
 * Copies the live virtual camera's pose, shake and field of view to this object each LateUpdate.
 * Brains list themselves while enabled, and the first in the list answers For whichever virtual
 * camera is asked about. With no live virtual camera the last pose stays.
 */
#include "Engine/Render/CameraBrain.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraNoise.h"
#include "Engine/Render/VirtualCamera.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {
std::vector<CameraBrain*> brains;
}

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

CameraBrain* CameraBrain::For(const VirtualCamera&) { return brains.empty() ? nullptr : brains.front(); }

void CameraBrain::OnEnable() { brains.push_back(this); }

void CameraBrain::OnDisable() { std::erase(brains, this); }

void CameraBrain::OnDestroy() { std::erase(brains, this); }

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    const Transform& source = live->transform();
    glm::vec3 position = source.position();
    glm::quat rotation = source.rotation();
    if (const CameraNoise* noise = live->GetComponent<CameraNoise>(); noise && noise->enabled()) {
        // The offset is turned into the camera's own axes, using the rotation before shake is
        // added; swapping these two lines would change the result.
        position += rotation * noise->PositionOffset();
        rotation = rotation * noise->RotationOffset();
    }
    transform().SetPositionAndRotation(position, rotation);
    if (Camera* camera = OutputCamera()) camera->fieldOfView = live->fieldOfView;
}

} // namespace Engine
