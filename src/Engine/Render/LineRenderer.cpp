/*
 * Turns a list of points into a flat ribbon of triangles, rebuilt on the CPU in each Draw because
 * its shape depends on the view. Each point becomes a pair of vertices, one on either edge, and
 * neighbouring pairs are joined by two triangles. Points are brought to world space first, so the
 * mesh is drawn with an identity matrix.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <algorithm>

namespace Engine {

LineRenderer::LineRenderer() : mesh_(std::make_unique<Mesh>("line")) { mesh_->MarkDynamic(); }
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }
void LineRenderer::SetPosition(int index, const glm::vec3& p) { positions_.at(index) = p; }
void LineRenderer::SetPositions(std::span<const glm::vec3> positions) { positions_.assign(positions.begin(), positions.end()); }

glm::vec3 LineRenderer::WorldPoint(int i) const {
    return useWorldSpace ? positions_[i] : transform().TransformPoint(positions_[i]);
}

bool LineRenderer::GetWorldBounds(Bounds& out) {
    if (positions_.size() < 2 || !sharedMaterial()) return false;
    out = {WorldPoint(0), WorldPoint(0)};
    for (int i = 1; i < positionCount(); ++i) out.Encapsulate(WorldPoint(i));
    // Widths along the line are blends of the two end widths, so half the larger one covers the
    // ribbon whichever way it turns.
    const float pad = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    out.min -= glm::vec3(pad);
    out.max += glm::vec3(pad);
    return true;
}

void LineRenderer::Draw(const RenderView& view) {
    const int n = positionCount();
    if (n < 2 || !sharedMaterial()) return;
    // A loop repeats its first point at the end: 4 points give 5 pairs and 4 segments, and i % n
    // maps pair 4 back to point 0.
    const int points = loop ? n + 1 : n;
    vertices_.resize(static_cast<std::size_t>(points) * 2);
    colors_.resize(vertices_.size());
    uv_.resize(vertices_.size());
    triangles_.resize(static_cast<std::size_t>(points - 1) * 6);
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        const glm::vec3 p = WorldPoint(i % n);
        const glm::vec3 prev = WorldPoint(std::max(i - 1, 0) % n);
        const glm::vec3 next = WorldPoint(std::min(i + 1, points - 1) % n);
        glm::vec3 along = next - prev;
        // Coinciding neighbours give no direction, so the view direction stands in for it.
        if (glm::dot(along, along) < 1e-12f) along = view.forward;
        // Sideways across the line and across the view, so the ribbon shows its full width.
        glm::vec3 side = glm::cross(along, p - view.position);
        const float len = glm::length(side);
        // The cross product vanishes where the line runs straight towards the camera, and dividing
        // by its length would then give NaN.
        side = len > 1e-6f ? side / len : view.right;
        const float half = 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * t);
        const glm::vec4 color = startColor + (endColor - startColor) * t;
        vertices_[2 * i] = p - side * half;
        vertices_[2 * i + 1] = p + side * half;
        colors_[2 * i] = colors_[2 * i + 1] = color;
        uv_[2 * i] = {t, 0.0f};
        uv_[2 * i + 1] = {t, 1.0f};
    }
    for (int i = 0; i + 1 < points; ++i) {
        // Segment 0 uses vertices 0, 1, 3 and 0, 3, 2; segment 1 starts from vertex 2.
        const int a = 2 * i;
        int* tri = &triangles_[static_cast<std::size_t>(i) * 6];
        tri[0] = a; tri[1] = a + 1; tri[2] = a + 3;
        tri[3] = a; tri[4] = a + 3; tri[5] = a + 2;
    }
    // Clear has to come first: SetVertices throws when the new vertices are too few for the old
    // triangles, as when a line gets shorter. The triangles go in last because they are checked
    // against the new vertices.
    mesh_->Clear();
    mesh_->SetVertices(vertices_);
    mesh_->SetColors(colors_);
    mesh_->SetUV(uv_);
    mesh_->SetTriangles(triangles_);
    Graphics::DrawMesh(*mesh_, glm::mat4(1.0f), *sharedMaterial());
}

} // namespace Engine
