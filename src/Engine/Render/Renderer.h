#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Render/Bounds.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Material;
class Mesh;

// What a renderer needs from the camera drawing it.
struct RenderView {
    const Camera* camera = nullptr;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// A renderer's whole draw when it is one mesh with one matrix and its shared material: such draws of
// the same mesh and material can go to the GPU together, as copies of one instanced draw.
struct MeshDraw {
    Mesh* mesh = nullptr;
    int lod = 0;
    glm::mat4 objectToWorld{1.0f};
};

// Base of everything drawn in the world. Holds the shared material; `material()` gives the
// renderer its own copy on first use (and from then on `sharedMaterial()` is that copy too), so
// changes through it never reach other renderers.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material* material(); // nullptr when there is no material at all
    bool hasOwnMaterial() const { return ownInstance_; }

    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // World-space box for culling; renderers with nothing to draw return false.
    virtual bool GetWorldBounds(Bounds& out) = 0;
    // Billboards and lines rebuild their geometry for the view here.
    virtual void Draw(const RenderView& view) = 0;
    // True with `out` filled when Draw would be exactly that one mesh draw.
    virtual bool AsMeshDraw(const RenderView& /*view*/, MeshDraw& /*out*/) { return false; }

    static const std::vector<Renderer*>& all();

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownInstance_ = false;
};

} // namespace Engine
