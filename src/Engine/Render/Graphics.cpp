/*
 * Issues mesh draws and full-screen passes straight to OpenGL and counts them in one shared
 * FrameStats. Mesh draws walk the material's passes, set each one and then draw; instanced draws
 * first upload their matrices to one reused buffer. Blit sets the target and source, draws a
 * single triangle and weighs its pixels against the size given to SetImageSize. The counters keep
 * growing until ResetStats is called.
 */
#include "Engine/Render/Graphics.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

FrameStats& Stats() {
    static FrameStats stats;
    return stats;
}

// Starts at 1 so that the divisions in Blit are valid before SetImageSize is called.
double& ImagePixels() {
    static double pixels = 1.0;
    return pixels;
}

// Core profiles draw nothing without a vertex array, even one with no attributes.
void BindEmptyVertexArray() {
    static std::uint64_t generation = 0;
    static GLuint vao = 0;
    // A vertex array belongs to the device generation that made it, so a new one is made once that
    // generation is no longer live.
    if (!GraphicsDevice::IsLive(generation)) {
        glGenVertexArrays(1, &vao);
        generation = GraphicsDevice::Generation();
    }
    glBindVertexArray(vao);
}

// A stream buffer for the matrices of instanced draws, grown as needed.
struct InstanceBuffer {
    std::uint64_t generation = 0;
    GLuint id = 0;
    std::size_t capacity = 0;
};

GLuint UploadMatrices(std::span<const glm::mat4> matrices) {
    static InstanceBuffer buffer;
    if (!GraphicsDevice::IsLive(buffer.generation)) {
        glGenBuffers(1, &buffer.id);
        buffer.generation = GraphicsDevice::Generation();
        // The new buffer has no storage yet; zero forces the allocation below.
        buffer.capacity = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    const std::size_t bytes = matrices.size_bytes();
    if (bytes > buffer.capacity) {
        // Doubling keeps reallocations rare: at 640 bytes (ten matrices), a request for 704 grows
        // the buffer to 1280.
        buffer.capacity = std::max(bytes, buffer.capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), matrices.data());
    return buffer.id;
}

} // namespace

void Graphics::DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material, int pass, int lod) {
    const std::size_t indices = mesh.LodTriangles(lod).size();
    if (indices == 0) return;
    static const int objectToWorldId = PropertyToID("_ObjectToWorld");
    static const int normalMatrixId = PropertyToID("_NormalMatrix");
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(objectToWorld)));
    // A negative pass becomes the range 0 to passCount - 1; pass 2 becomes 2 to 2.
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? material.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        if (!material.SetPass(p)) continue;
        Shader& shader = *material.shader();
        // A negative location means that this pass has no such uniform, so the upload is skipped.
        if (int loc = shader.Location(p, objectToWorldId); loc >= 0)
            glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(objectToWorld));
        if (int loc = shader.Location(p, normalMatrixId); loc >= 0)
            glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        mesh.Draw(lod);
        ++Stats().drawCalls;
        Stats().triangles += static_cast<long long>(indices / 3);
    }
}

void Graphics::DrawMeshInstanced(Mesh& mesh, std::span<const glm::mat4> objectToWorld, Material& material, int lod) {
    const std::size_t indices = mesh.LodTriangles(lod).size();
    if (indices == 0 || objectToWorld.empty()) return;
    for (int p = 0; p < material.passCount(); ++p) {
        if (!material.shader()->SupportsInstancing(p)) {
            // DrawMesh does its own counting: five matrices add five draw calls here and no
            // instanced copies.
            for (const glm::mat4& m : objectToWorld) DrawMesh(mesh, m, material, p, lod);
            continue;
        }
        if (!material.SetPass(p, true)) continue;
        // The matrices go in after the pass is set: Upload binds the material's textures only.
        mesh.DrawInstanced(lod, UploadMatrices(objectToWorld), static_cast<int>(objectToWorld.size()));
        ++Stats().drawCalls;
        Stats().instancedCopies += static_cast<int>(objectToWorld.size());
        // Counted once per pass: 300 indices and 10 copies add 1000 triangles.
        Stats().triangles += static_cast<long long>(indices / 3 * objectToWorld.size());
    }
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material& material, int pass) {
    static const int mainTex = PropertyToID("_MainTex");
    static const int texelSize = PropertyToID("_MainTex_TexelSize");
    // The target becomes active even if SetPass then fails and nothing is drawn.
    RenderTexture::SetActive(dest);
    if (source) {
        material.parameters().SetTexture(mainTex, Borrow(*source));
        const float w = static_cast<float>(source->width()), h = static_cast<float>(source->height());
        // Holds the size of one texel in xy and the full size in zw, for shaders that step between
        // neighbouring pixels.
        material.parameters().SetVector(texelSize, {1.0f / w, 1.0f / h, w, h});
    }
    if (material.SetPass(pass)) {
        BindEmptyVertexArray();
        // No attributes are bound, so the vertex shader has to make the three corners from the
        // vertex index.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        FrameStats& stats = Stats();
        ++stats.fullScreenPasses;
        const double pixels = dest ? static_cast<double>(dest->width()) * dest->height()
                                   : static_cast<double>(RenderTexture::screenWidth()) * RenderTexture::screenHeight();
        // For a 1920x1080 image, a 960x540 pass adds 0.25 and is not counted as full resolution,
        // since twice its pixels is still below the image's.
        stats.passPixels += pixels / ImagePixels();
        if (pixels * 2.0 > ImagePixels()) ++stats.fullResolutionPasses;
    }
    // Drops the borrowed source, which may not outlive this call.
    if (source) material.parameters().SetTexture(mainTex, nullptr);
}

void Graphics::Blit(Texture* source, RenderTexture* dest) {
    // Built on the first copy and reused afterwards, so the "blit" shader must be findable by
    // then.
    static Material copy(Shader::Find("blit"));
    Blit(source, dest, copy);
}

// Widening before the multiplication avoids integer overflow, and the floor of 1 keeps a zero size
// from becoming a divisor.
void Graphics::SetImageSize(int width, int height) { ImagePixels() = std::max(1.0, static_cast<double>(width) * height); }

const FrameStats& Graphics::stats() { return Stats(); }
void Graphics::ResetStats() { Stats() = {}; }

} // namespace Engine
