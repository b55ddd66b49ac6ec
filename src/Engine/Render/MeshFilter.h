#pragma once
#include "Engine/Core/Component.h"

#include <memory>

namespace Engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace Engine
