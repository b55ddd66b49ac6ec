#pragma once
#include "Engine/Render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

// A polyline drawn as a ribbon that always faces the camera, with widths and colours blended from
// start to end. Positions are in world space unless `useWorldSpace` is off (then in local space).
class LineRenderer : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const { return positions_.at(index); }
    void SetPositions(std::span<const glm::vec3> positions);

    bool GetWorldBounds(Bounds& out) override;
    void Draw(const RenderView& view) override;

private:
    glm::vec3 WorldPoint(int i) const;
    std::vector<glm::vec3> positions_;
    std::unique_ptr<Mesh> mesh_;
    // Scratch buffers kept between frames.
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
};

} // namespace Engine
