/*
 * Keeps vertex and index arrays on the CPU and mirrors them into one vertex array object with six
 * buffers. Setters only change the CPU side and mark it dirty; the next Bind, which both draw
 * calls go through, uploads it. The generation number ties the GL handles to the context they were
 * made in, so a lost context leads to a fresh upload rather than to the use of stale handles.
 * Indices are validated when set, and maxIndex_ guards them against a later, shorter vertex list.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// The first five values are both buffer indices and shader attribute locations, and match the
// defaults set in GraphicsDevice::OnContextCreated. Indices is only a buffer index.
enum Slot { Positions, Normals, Uv, Colors, Tangents, Indices };

template <typename T>
void Assign(std::vector<T>& to, std::span<const T> from) {
    to.assign(from.begin(), from.end());
}

} // namespace

Mesh::~Mesh() { ReleaseGpu(); }

// The GPU members keep their initial values, so the copy owns no handles and starts dirty.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_), vertices_(other.vertices_), normals_(other.normals_), uv_(other.uv_),
      colors_(other.colors_), tangents_(other.tangents_), triangles_(other.triangles_),
      lods_(other.lods_), maxIndex_(other.maxIndex_), bounds_(other.bounds_), dynamic_(other.dynamic_) {}

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    // A highest index of 3 needs at least 4 vertices. With no triangles maxIndex_ is -1, so even
    // an empty list passes. To shrink a mesh below its triangles, call Clear first. The bounds are
    // not updated here; that takes RecalculateBounds or SetBounds.
    if (static_cast<int>(vertices.size()) <= maxIndex_)
        throw std::invalid_argument("Mesh '" + name_ + "': fewer vertices than the triangles reference");
    Assign(vertices_, vertices);
    MarkDirty();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) { Assign(normals_, normals); MarkDirty(); }
void Mesh::SetUV(std::span<const glm::vec2> uv) { Assign(uv_, uv); MarkDirty(); }
void Mesh::SetColors(std::span<const glm::vec4> colors) { Assign(colors_, colors); MarkDirty(); }
void Mesh::SetTangents(std::span<const glm::vec4> tangents) { Assign(tangents_, tangents); MarkDirty(); }

namespace {

// The largest index, after checking the list is whole triangles within the vertices.
int CheckedMaxIndex(std::span<const int> triangles, int vertexCount, const std::string& name) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh '" + name + "': triangle index count is not a multiple of 3");
    int maxIndex = -1;
    for (int i : triangles) {
        if (i < 0 || i >= vertexCount) throw std::invalid_argument("Mesh '" + name + "': triangle index out of range");
        maxIndex = std::max(maxIndex, i);
    }
    return maxIndex;
}

} // namespace

void Mesh::SetTriangles(std::span<const int> triangles) {
    // Checked before anything is stored, so a throw leaves the mesh as it was.
    const int maxIndex = CheckedMaxIndex(triangles, vertexCount(), name_);
    Assign(triangles_, triangles);
    // The old levels go too, so maxIndex_ can be replaced here instead of only raised.
    lods_.clear();
    maxIndex_ = maxIndex;
    MarkDirty();
}

void Mesh::SetLodTriangles(int level, std::span<const int> triangles) {
    if (level < 1) throw std::invalid_argument("Mesh '" + name_ + "': level 0 is the triangles themselves");
    // The maximum covers all levels together. Replacing a level does not lower it, so it may stay
    // higher than the indices now in use until SetTriangles or Clear resets it.
    maxIndex_ = std::max(maxIndex_, CheckedMaxIndex(triangles, vertexCount(), name_));
    // Level 1 is stored at index 0. Setting level 3 on a mesh without levels also creates empty
    // levels 1 and 2, for which the draw calls return early.
    if (static_cast<int>(lods_.size()) < level) lods_.resize(level);
    Assign(lods_[level - 1], triangles);
    MarkDirty();
}

int Mesh::ClampedLod(int level) const { return std::clamp(level, 0, static_cast<int>(lods_.size())); }

const std::vector<int>& Mesh::LodTriangles(int level) const {
    const int l = ClampedLod(level);
    return l == 0 ? triangles_ : lods_[l - 1];
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    tangents_.clear();
    triangles_.clear();
    lods_.clear();
    maxIndex_ = -1;
    bounds_ = {};
    MarkDirty();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    bounds_ = {vertices_[0], vertices_[0]};
    for (const glm::vec3& v : vertices_) bounds_.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The length of this cross product is twice the triangle's area, so leaving it
        // unnormalised gives larger triangles more weight. Corners (0,0,0), (1,0,0), (0,1,0) have
        // area 0.5 and add (0,0,1) to each sum. Only the full-detail triangles are used.
        const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (glm::vec3& n : sums) {
        const float len = glm::length(n);
        // A zero sum also arises when the faces around a vertex are degenerate or cancel out;
        // dividing by it would give NaN.
        n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    normals_ = std::move(sums);
    MarkDirty();
}

void Mesh::ReleaseGpu() {
    // Handles from a dead context are just forgotten: in a newer context the same numbers could
    // name other objects.
    if (GraphicsDevice::IsLive(generation_)) {
        glDeleteBuffers(6, buffers_);
        glDeleteVertexArrays(1, &vao_);
    }
    vao_ = 0;
    std::fill(std::begin(buffers_), std::end(buffers_), 0u);
    std::fill(std::begin(capacity_), std::end(capacity_), std::size_t{0});
    generation_ = 0;
    // The CPU arrays are kept, so the next Bind can build the buffers again.
    dirty_ = true;
}

void Mesh::Upload() {
    if (!GraphicsDevice::IsLive(generation_)) {
        // Made in a context that is gone (or never made): start afresh in the current one.
        vao_ = 0;
        std::fill(std::begin(buffers_), std::end(buffers_), 0u);
        std::fill(std::begin(capacity_), std::end(capacity_), std::size_t{0});
        glGenVertexArrays(1, &vao_);
        glGenBuffers(6, buffers_);
        generation_ = GraphicsDevice::Generation();
    }
    // The vertex array must be bound before the rest, as it records the attribute setup and the
    // index buffer binding made below.
    glBindVertexArray(vao_);
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const std::size_t n = vertices_.size();

    auto attribute = [&](int slot, GLint components, const void* data, std::size_t count, std::size_t elementSize) {
        // A disabled attribute reads the constant value set for its slot instead of running past
        // the end of a short array.
        if (count != n || n == 0) {
            glDisableVertexAttribArray(slot);
            return;
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[slot]);
        const std::size_t bytes = count * elementSize;
        // A dynamic buffer is reallocated only when it must grow. After 100 positions (1200
        // bytes), 80 positions (960 bytes) are written into the same storage, while 120 (1440
        // bytes) allocate anew. A static buffer is allocated at each upload.
        if (bytes > capacity_[slot] || !dynamic_) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
            capacity_[slot] = bytes;
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
        }
        glEnableVertexAttribArray(slot);
        // The pointer call captures the buffer bound to GL_ARRAY_BUFFER just above. Stride 0 means
        // tightly packed elements.
        glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(Positions, 3, vertices_.data(), vertices_.size(), sizeof(glm::vec3));
    attribute(Normals, 3, normals_.data(), normals_.size(), sizeof(glm::vec3));
    attribute(Uv, 2, uv_.data(), uv_.size(), sizeof(glm::vec2));
    attribute(Colors, 4, colors_.data(), colors_.size(), sizeof(glm::vec4));
    attribute(Tangents, 4, tangents_.data(), tangents_.size(), sizeof(glm::vec4));

    // One index buffer: the triangles, then each coarser level.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[Indices]);
    // With 300 indices in the triangles and 90 in level 1, the offsets are 0 and 1200 and the
    // buffer takes 1560 bytes, at 4 bytes an index.
    lodOffsets_.assign(1, 0);
    std::size_t bytes = triangles_.size() * sizeof(int);
    for (const auto& lod : lods_) {
        lodOffsets_.push_back(bytes);
        bytes += lod.size() * sizeof(int);
    }
    if (bytes > capacity_[Indices] || !dynamic_) {
        // Null data only reserves the storage; the lists are then written into it piece by piece.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, usage);
        capacity_[Indices] = bytes;
    }
    auto write = [](std::size_t offset, const std::vector<int>& indices) {
        if (!indices.empty())
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                            static_cast<GLsizeiptr>(indices.size() * sizeof(int)), indices.data());
    };
    write(0, triangles_);
    for (std::size_t i = 0; i < lods_.size(); ++i) write(lodOffsets_[i + 1], lods_[i]);
    dirty_ = false;
}

void Mesh::Bind() {
    // Upload leaves the vertex array bound as well, so either branch ends in the same state.
    if (dirty_ || !GraphicsDevice::IsLive(generation_)) Upload();
    else glBindVertexArray(vao_);
}

void Mesh::Draw(int lod) {
    const int level = ClampedLod(lod);
    const std::vector<int>& indices = LodTriangles(level);
    if (indices.empty()) return;
    // Bind may run Upload, which fills lodOffsets_, so the offset must be read after it.
    Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(lodOffsets_[level]));
}

// Expects `matrices` to hold at least `count` tightly packed mat4 values.
void Mesh::DrawInstanced(int lod, unsigned matrices, int count) {
    const int level = ClampedLod(lod);
    const std::vector<int>& indices = LodTriangles(level);
    if (indices.empty() || count <= 0) return;
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, matrices);
    for (int column = 0; column < 4; ++column) {
        const GLuint slot = static_cast<GLuint>(kObjectToWorldAttribute + column);
        // A mat4 attribute takes four vec4 slots: columns 0 to 3 go to slots 5 to 8 at byte
        // offsets 0, 16, 32 and 48, with a stride of 64.
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(sizeof(glm::vec4) * column));
        // Divisor 1 advances the matrix once per copy instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(lodOffsets_[level]), count);
    // Plain draws of this mesh read no matrix attribute.
    for (int column = 0; column < 4; ++column) glDisableVertexAttribArray(static_cast<GLuint>(kObjectToWorldAttribute + column));
}

} // namespace Engine
