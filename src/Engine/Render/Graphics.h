#pragma once
#include <glm/glm.hpp>

#include <span>

namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

struct FrameStats {
    int drawCalls = 0;       // mesh draws (an instanced draw counts once)
    int instancedCopies = 0; // meshes drawn as copies of an instanced draw
    long long triangles = 0;
    int fullScreenPasses = 0;     // every full-screen triangle: sky, post effects, tone mapping
    int fullResolutionPasses = 0; // those of them into more than half the camera image's pixels
    double passPixels = 0.0;      // pixels all those passes shaded, in camera images
};

// Immediate drawing used by renderers and post effects.
class Graphics {
public:
    // One draw of `mesh` (its level of detail `lod`) with every pass of `material` (or only `pass`
    // when not negative).
    static void DrawMesh(Mesh& mesh, const glm::mat4& objectToWorld, Material& material, int pass = -1, int lod = 0);
    // Copies of `mesh`, one per matrix, in one instanced draw per pass (a pass whose shader has no
    // instanced variant draws them one by one).
    static void DrawMeshInstanced(Mesh& mesh, std::span<const glm::mat4> objectToWorld, Material& material, int lod = 0);
    // A full-screen triangle into `dest` (nullptr: the screen) with `source` bound as "_MainTex".
    static void Blit(Texture* source, RenderTexture* dest, Material& material, int pass = 0);
    // Plain copy through the "blit" shader.
    static void Blit(Texture* source, RenderTexture* dest);

    // The size of the camera image being drawn: passes are counted as full or reduced resolution against it.
    static void SetImageSize(int width, int height);

    static const FrameStats& stats();
    static void ResetStats();
};

} // namespace Engine
