#include "Engine/Render/Graphics.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <memory>

namespace Engine {
namespace {

FrameStats& Stats() {
    static FrameStats stats;
    return stats;
}

// Core profiles draw nothing without a vertex array, even one with no attributes.
void BindEmptyVertexArray() {
    static std::uint64_t generation = 0;
    static GLuint vao = 0;
    if (!GraphicsDevice::IsLive(generation)) {
        glGenVertexArrays(1, &vao);
        generation = GraphicsDevice::Generation();
    }
    glBindVertexArray(vao);
}

} // namespace

void Graphics::DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material, int pass, int lod) {
    const std::size_t indices = mesh.LodTriangles(lod).size();
    if (indices == 0) return;
    static const int objectToWorldId = PropertyToID("_ObjectToWorld");
    static const int normalMatrixId = PropertyToID("_NormalMatrix");
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(objectToWorld)));
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? material.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        if (!material.SetPass(p)) continue;
        Shader& shader = *material.shader();
        if (int loc = shader.Location(p, objectToWorldId); loc >= 0)
            glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(objectToWorld));
        if (int loc = shader.Location(p, normalMatrixId); loc >= 0)
            glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        mesh.Draw(lod);
        ++Stats().drawCalls;
        Stats().triangles += static_cast<long long>(indices / 3);
    }
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material& material, int pass) {
    static const int mainTex = PropertyToID("_MainTex");
    static const int texelSize = PropertyToID("_MainTex_TexelSize");
    RenderTexture::SetActive(dest);
    if (source) {
        material.parameters().SetTexture(mainTex, Borrow(*source));
        const float w = static_cast<float>(source->width()), h = static_cast<float>(source->height());
        material.parameters().SetVector(texelSize, {1.0f / w, 1.0f / h, w, h});
    }
    if (material.SetPass(pass)) {
        BindEmptyVertexArray();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++Stats().fullScreenPasses;
    }
    if (source) material.parameters().SetTexture(mainTex, nullptr);
}

void Graphics::Blit(Texture* source, RenderTexture* dest) {
    static Material copy(Shader::Find("blit"));
    Blit(source, dest, copy);
}

const FrameStats& Graphics::stats() { return Stats(); }
void Graphics::ResetStats() { Stats() = {}; }

} // namespace Engine
