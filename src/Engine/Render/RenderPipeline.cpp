#include "Engine/Render/RenderPipeline.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct DrawItem {
    Renderer* renderer;
    int queue;
    std::uint64_t material;
    float distance;
};

struct Ids {
    int matrixVP = PropertyToID("_MatrixVP");
    int invMatrixVP = PropertyToID("_InvMatrixVP");
    int cameraPos = PropertyToID("_WorldSpaceCameraPos");
    int time = PropertyToID("_Time");
    int fogColor = PropertyToID("_FogColor");
    int fogParams = PropertyToID("_FogParams");
    int lightDir = PropertyToID("_LightDir");
    int lightColor = PropertyToID("_LightColor");
    int ambient = PropertyToID("_AmbientColor");
    int exposure = PropertyToID("_Exposure");
};

const Ids& Id() {
    static const Ids ids;
    return ids;
}

void SetCameraGlobals(const RenderView& view) {
    ParameterBlock& g = Shader::Globals();
    const Ids& id = Id();
    g.SetMatrix(id.matrixVP, view.viewProjection);
    g.SetMatrix(id.invMatrixVP, glm::inverse(view.viewProjection));
    g.SetVector(id.cameraPos, glm::vec4(view.position, 1.0f));
    const float t = static_cast<float>(Time::time());
    g.SetVector(id.time, {t / 20.0f, t, t * 2.0f, t * 3.0f});
    g.SetColor(id.fogColor, RenderSettings::fogColor);
    const float reach = view.camera ? view.camera->drawDistance : 1.0f;
    g.SetVector(id.fogParams, {RenderSettings::fogStartDistance * reach, RenderSettings::fogEndDistance * reach, 0.0f,
                               RenderSettings::fog ? 1.0f : 0.0f});
    g.SetVector(id.lightDir, glm::vec4(glm::normalize(RenderSettings::lightDirection), 0.0f));
    g.SetColor(id.lightColor, RenderSettings::lightColor);
    g.SetColor(id.ambient, RenderSettings::ambientLight);
}

void Clear(const Camera& camera) {
    glDepthMask(GL_TRUE);
    const glm::vec4 bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Skybox:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (RenderSettings::skybox) Graphics::Blit(nullptr, RenderTexture::active(), *RenderSettings::skybox);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
}

// How far a material's draws can be seen: the scene's fog end, or the material's own fog when it
// has one (far scenery that fades over longer distances), or the far plane when that fog is off.
float Reach(const Material& m, float sceneReach, float farClip) {
    const ShaderParam* own = m.parameters().Find(Id().fogParams);
    if (!own) return sceneReach;
    return own->vector.w > 0.0f ? own->vector.y : farClip;
}

void DrawRenderers(const Camera& camera, const RenderView& view) {
    static std::vector<DrawItem> items; // kept between frames: no allocation once warm
    items.clear();
    const Frustum frustum(view.viewProjection);
    // Past the fog's end everything is the fog colour, the sky's horizon: nothing there needs drawing.
    const float reach = camera.drawDistance;
    const float farthest = (RenderSettings::fog ? RenderSettings::fogEndDistance : camera.farClipPlane) * reach;
    for (Renderer* r : Renderer::all()) {
        if (!r->isActiveAndEnabled() || !((camera.cullingMask >> (r->gameObject().layer() & 31)) & 1u)) continue;
        Bounds b;
        if (!r->GetWorldBounds(b) || !frustum.Intersects(b)) continue;
        const Material& m = *r->sharedMaterial();
        if (glm::distance(glm::clamp(view.position, b.min, b.max), view.position) > Reach(m, farthest, camera.farClipPlane))
            continue;
        items.push_back({r, m.state.renderQueue, m.id(), glm::distance(b.center(), view.position)});
    }
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= 2500) return a.distance > b.distance; // transparent: far first
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance < b.distance; // opaque: near first, the depth test skips hidden pixels
    });
    for (const DrawItem& item : items) item.renderer->Draw(view);
}

} // namespace

void RenderPipeline::RenderFrame() {
    Graphics::ResetStats();
    for (Camera* camera : Camera::allCameras())
        if (camera->isActiveAndEnabled()) RenderCamera(*camera);
    RenderTexture::SetActive(nullptr);
}

void RenderPipeline::RenderCamera(Camera& camera) {
    static std::vector<ImageEffect*> effects;
    effects.clear();
    for (const auto& c : camera.gameObject().components())
        if (c->isActiveAndEnabled())
            if (auto* e = dynamic_cast<ImageEffect*>(c.get())) effects.push_back(e);

    RenderTexture* target = camera.targetTexture.get();
    const float scale = target ? 1.0f : std::clamp(renderScale, 0.2f, 1.0f);
    const int w = std::max(1, static_cast<int>(static_cast<float>(camera.pixelWidth()) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(camera.pixelHeight()) * scale));
    // A target without a depth buffer is drawn through a temporary one that has it; a scaled scene
    // through one of its own size.
    const bool offscreen = camera.allowHDR || !effects.empty() || (target && !target->hasDepth()) || scale < 1.0f;
    const TextureFormat format = camera.allowHDR ? TextureFormat::RGBA16F : TextureFormat::RGBA8;
    std::shared_ptr<RenderTexture> scene = offscreen ? RenderTexture::GetTemporary(w, h, format, true) : nullptr;
    RenderTexture::SetActive(offscreen ? scene.get() : target);

    RenderView view;
    view.camera = &camera;
    view.viewProjection = camera.viewProjectionMatrix();
    view.position = camera.transform().position();
    view.right = camera.transform().right();
    view.up = camera.transform().up();
    view.forward = camera.transform().forward();
    SetCameraGlobals(view);
    Clear(camera);
    DrawRenderers(camera, view);
    if (!offscreen) return;

    std::shared_ptr<RenderTexture> image = scene;
    for (ImageEffect* effect : effects) {
        auto next = RenderTexture::GetTemporary(w, h, format);
        effect->OnRenderImage(*image, *next);
        RenderTexture::ReleaseTemporary(image);
        image = next;
    }
    if (camera.allowHDR) {
        static Material toneMap(Shader::Find("composite"));
        toneMap.parameters().SetFloat(Id().exposure, exposure);
        Graphics::Blit(image.get(), target, toneMap);
    } else {
        Graphics::Blit(image.get(), target);
    }
    RenderTexture::ReleaseTemporary(image);
}

} // namespace Engine
