#pragma once
#include <glm/glm.hpp>

namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

struct FrameStats {
    int drawCalls = 0;       // mesh draws
    long long triangles = 0;
    int fullScreenPasses = 0; // sky, post effects, tone mapping
};

// Immediate drawing used by renderers and post effects.
class Graphics {
public:
    // One draw of `mesh` (its level of detail `lod`) with every pass of `material` (or only `pass`
    // when not negative).
    static void DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material, int pass = -1, int lod = 0);
    // A full-screen triangle into `dest` (nullptr: the screen) with `source` bound as "_MainTex".
    static void Blit(Texture* source, RenderTexture* dest, Material& material, int pass = 0);
    // Plain copy through the "blit" shader.
    static void Blit(Texture* source, RenderTexture* dest);

    static const FrameStats& stats();
    static void ResetStats();
};

} // namespace Engine
