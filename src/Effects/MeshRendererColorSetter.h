#pragma once
#include "Engine/Core/Ref.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Korvane::Effects {

// Writes one colour into a list of colour properties of a renderer's own material.
class MeshRendererColorSetter {
public:
    glm::vec4 Color{1.0f};
    std::vector<std::string> ParameterNames{"_MainCol", "_BackEmissionCol"};
    Engine::Ref<Engine::MeshRenderer> MeshRenderer;

    void Init(Engine::MeshRenderer* renderer);
    void SetColor(const glm::vec4& col);

private:
    std::vector<int> parameterHashes;
};

} // namespace Korvane::Effects
