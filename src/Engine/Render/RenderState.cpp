/*
 * Sends a material's blend, cull and depth settings to OpenGL, skipping calls whose value already
 * matches. Apply compares against the one shared record in Last() and then overwrites it, so code
 * that changes these settings directly must call Forget before the next Apply.
 */
#include "Engine/Render/RenderState.h"

#include "Engine/Render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace Engine {
namespace {

// What the context was last set to: only the parts that differ are set again.
struct Applied {
    bool known = false;
    std::uint64_t generation = 0;
    RenderState state;
};

Applied& Last() {
    static Applied applied;
    return applied;
}

void SetBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Off: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.75, where
        // the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void SetCull(CullMode cull) {
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

void SetDepthTest(bool on) {
    if (on) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so a sky drawn at the far plane still shows where depth was cleared
        // to 1.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

} // namespace

void RenderState::Apply() const {
    Applied& last = Last();
    // A new device generation makes the record stale even without Forget, so everything is set
    // again.
    const bool known = last.known && last.generation == GraphicsDevice::Generation();
    if (!known) glFrontFace(GL_CW); // left-handed world: clockwise on screen faces the camera
    if (!known || last.state.blend != blend) SetBlend(blend);
    if (!known || last.state.cull != cull) SetCull(cull);
    if (!known || last.state.zWrite != zWrite) glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
    if (!known || last.state.zTest != zTest) SetDepthTest(zTest);
    last = {true, GraphicsDevice::Generation(), *this};
}

void RenderState::Forget() { Last().known = false; }

} // namespace Engine
