#pragma once
#include "Engine/Render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

// An off-screen colour target (sampled as a texture afterwards), with an optional depth buffer.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, TextureFormat format = TextureFormat::RGBA8, bool depth = false);
    ~RenderTexture() override;

    bool hasDepth() const { return depth_; }

    // Draws go here from now on (nullptr: the window's framebuffer at `screenWidth` x `screenHeight`).
    static void SetActive(RenderTexture* target);
    static RenderTexture* active();
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // Pooled targets for post effects: reused across frames, so steady frames allocate nothing.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, TextureFormat format = TextureFormat::RGBA8,
                                                       bool depth = false);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& target);
    static void ReleasePool();

    // Reads the colour as tightly packed RGBA8 rows, top row first (the order images are stored in).
    std::vector<std::uint8_t> ReadPixels();

protected:
    void CreateGpu() override;

private:
    void ReleaseTarget();
    bool depth_;
    unsigned fbo_ = 0;
    unsigned depthBuffer_ = 0;
};

} // namespace Engine
