#pragma once
#include "Engine/Render/Bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Vertex attribute slot of the per-copy object matrix in instanced draws (a mat4: slots 5 to 8).
inline constexpr int kObjectToWorldAttribute = 5;

// A triangle mesh on the CPU with its GPU copy, uploaded lazily when first drawn after a change.
// Attributes whose length differs from the vertex count are left out of the upload (their shader
// inputs read the defaults: up normal, zero uv, white colour).
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh& other);            // copies the CPU data; the copy uploads its own buffers
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Throws std::invalid_argument when fewer vertices remain than the triangles reference.
    void SetVertices(std::span<const glm::vec3> vertices);
    void SetNormals(std::span<const glm::vec3> normals);
    void SetUV(std::span<const glm::vec2> uv);
    void SetColors(std::span<const glm::vec4> colors);
    void SetTangents(std::span<const glm::vec4> tangents);
    // Three indices per triangle; throws std::invalid_argument for a count not divisible by three or
    // an index outside the vertices.
    void SetTriangles(std::span<const int> triangles);
    // Coarser triangle lists over the same vertices, drawn from afar (level 1, 2, ...; level 0 is
    // the triangles). Same checks as SetTriangles; setting the triangles drops the levels.
    void SetLodTriangles(int level, std::span<const int> triangles);
    int lodCount() const { return 1 + static_cast<int>(lods_.size()); }
    // The triangles of `level`, clamped to the levels there are.
    const std::vector<int>& LodTriangles(int level) const;
    void Clear(); // every array and the bounds

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    // Tight box around the vertices (a zero box at the origin when there are none).
    void RecalculateBounds();
    // Smooth normals: each triangle's area-weighted face normal summed into its three vertices, then
    // normalised. Vertices no triangle uses get the up vector.
    void RecalculateNormals();

    // A mesh rewritten often (particles, lines) keeps dynamic buffers.
    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }

    // GPU side: uploads what changed and binds the vertex array. Needs a live context.
    void Bind();
    void Draw(int lod = 0); // Bind, then one indexed draw of the level's triangles
    // One draw of `count` copies, each with its matrix read from `matrices` (a buffer of mat4).
    void DrawInstanced(int lod, unsigned matrices, int count);
    void ReleaseGpu();

private:
    void MarkDirty() { dirty_ = true; }
    int ClampedLod(int level) const;
    void Upload();

    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec4> tangents_;
    std::vector<int> triangles_;
    std::vector<std::vector<int>> lods_;
    std::vector<std::size_t> lodOffsets_; // in the index buffer, bytes; one per level
    int maxIndex_ = -1;
    Bounds bounds_;
    bool dynamic_ = false;
    bool dirty_ = true;

    std::uint64_t generation_ = 0;
    unsigned vao_ = 0;
    unsigned buffers_[6] = {}; // positions, normals, uv, colours, tangents, indices
    std::size_t capacity_[6] = {};
};

} // namespace Engine
