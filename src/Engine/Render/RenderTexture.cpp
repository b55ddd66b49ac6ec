/*
 * Gives a texture its own framebuffer, tracks which target is active and pools temporary ones.
 * SetActive binds a target, or the window for null, and sets the matching viewport. GetTemporary
 * and ReleaseTemporary must be paired, because a pool entry stays in use until it is handed back.
 * The active target, the screen size and the pool live in one shared TargetState.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/ScreenCapture.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct PoolEntry {
    std::shared_ptr<RenderTexture> target;
    bool inUse = false;
};

struct TargetState {
    RenderTexture* active = nullptr;
    int screenWidth = 1;
    int screenHeight = 1;
    std::vector<PoolEntry> pool;
    int hook = 0;
};

TargetState& State() {
    static TargetState& s = *new TargetState; // outlives static GPU objects at exit
    return s;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, TextureFormat format, bool depth)
    : Texture(width, height, format), depth_(depth) {
    filterMode = FilterMode::Bilinear;
    wrapMode = WrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    // Clears the raw pointer so that later restores of the binding don't read a destroyed target.
    if (State().active == this) State().active = nullptr;
    ReleaseTarget();
}

void RenderTexture::CreateGpu() {
    Texture::CreateGpu();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    if (depth_) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("RenderTexture: framebuffer incomplete");
    // Leave the binding to SetActive.
    RenderTexture* current = State().active;
    // When SetActive itself caused this creation, the active target is already this one: 0 is
    // bound here and SetActive binds fbo_ right after.
    glBindFramebuffer(GL_FRAMEBUFFER, current && current != this ? current->fbo_ : 0);
}

void RenderTexture::ReleaseTarget() {
    if (Live()) {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    }
    fbo_ = 0;
    depthBuffer_ = 0;
}

void RenderTexture::SetActive(RenderTexture* target) {
    TargetState& s = State();
    s.active = target;
    if (target) {
        // Must come before fbo_ is read: that is 0 until CreateGpu has run, and binding 0 would
        // draw to the window.
        target->glId();
        glBindFramebuffer(GL_FRAMEBUFFER, target->fbo_);
        glViewport(0, 0, target->width_, target->height_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, s.screenWidth, s.screenHeight);
    }
}

RenderTexture* RenderTexture::active() { return State().active; }

void RenderTexture::SetScreenSize(int width, int height) {
    State().screenWidth = std::max(1, width);
    State().screenHeight = std::max(1, height);
}

int RenderTexture::screenWidth() { return State().screenWidth; }
int RenderTexture::screenHeight() { return State().screenHeight; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, TextureFormat format, bool depth) {
    TargetState& s = State();
    if (!s.hook) s.hook = GraphicsDevice::AddReleaseHook([] { ReleasePool(); });
    for (PoolEntry& e : s.pool) {
        const RenderTexture& t = *e.target;
        // Reuse needs an exact match, and nothing is cleared here: the image may still hold its
        // last user's pixels.
        if (!e.inUse && t.width() == width && t.height() == height && t.format() == format && t.hasDepth() == depth) {
            e.inUse = true;
            return e.target;
        }
    }
    // The pool keeps its own reference, so dropping the returned pointer doesn't free the entry
    // for reuse.
    s.pool.push_back({std::make_shared<RenderTexture>(width, height, format, depth), true});
    return s.pool.back().target;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    for (PoolEntry& e : State().pool)
        if (e.target == target) e.inUse = false;
}

void RenderTexture::ReleasePool() {
    // A target still held elsewhere survives this; handing it back later matches no entry and does
    // nothing.
    State().pool.clear();
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    RenderTexture* previous = State().active;
    glId();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    std::vector<std::uint8_t> pixels = ScreenCapture::ReadBound(width_, height_);
    // Restoring the binding is enough, as the viewport isn't set here.
    glBindFramebuffer(GL_FRAMEBUFFER, previous ? previous->fbo_ : 0);
    return pixels;
}

} // namespace Engine
