#include "Engine/Render/RenderPipeline.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <optional>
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
    g.SetVector(id.fogParams, RenderSettings::FogParameters(RenderSettings::fogStartDistance * reach,
                                                            RenderSettings::fogEndDistance * reach, RenderSettings::fog));
    g.SetVector(id.lightDir, glm::vec4(glm::normalize(RenderSettings::lightDirection), 0.0f));
    g.SetColor(id.lightColor, RenderSettings::lightColor);
    g.SetColor(id.ambient, RenderSettings::ambientLight);
}

void Clear(const Camera& camera) {
    glDepthMask(GL_TRUE);
    RenderState::Forget();
    const glm::vec4 bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Skybox: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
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

// The sky, drawn after the opaque world, behind it (at the far plane, depth tested): it is shaded
// only where nothing covers it, and still lies under everything that blends. A sky of two passes
// has a smooth layer (pass 0: gradients, clouds), drawn at a quarter of the image's size each way
// before the scene, which its full-size pass (pass 1: the fine detail) reads as _MainTex.
class Sky {
public:
    Sky(const Camera& camera, int width, int height, TextureFormat format) {
        material_ = camera.clearFlags == CameraClearFlags::Skybox ? RenderSettings::skybox.get() : nullptr;
        if (!material_ || material_->passCount() < 2) return;
        layer_ = RenderTexture::GetTemporary(std::max(1, width / 4), std::max(1, height / 4), format);
        Graphics::Blit(nullptr, layer_.get(), *material_, 0);
    }
    ~Sky() {
        if (layer_) RenderTexture::ReleaseTemporary(layer_);
    }
    Sky(const Sky&) = delete;
    Sky& operator=(const Sky&) = delete;

    // Draws it once, the first time it is due.
    void Draw() {
        if (!material_) return;
        if (layer_) Graphics::Blit(layer_.get(), RenderTexture::active(), *material_, 1);
        else Graphics::Blit(nullptr, RenderTexture::active(), *material_);
        material_ = nullptr;
    }

private:
    Material* material_ = nullptr;
    std::shared_ptr<RenderTexture> layer_;
};

bool Opaque(const Material& m) {
    return !m.state.transparent() && m.state.blend == BlendMode::Off && m.state.zWrite && m.state.zTest;
}

bool SameRun(const DrawItem& a, const DrawItem& b) {
    return a.queue == b.queue && a.renderer->sortingOrder == b.renderer->sortingOrder;
}

// Opaque copies of one mesh with one material, within a run of the same queue and sorting order,
// go to the GPU as one instanced draw where the nearest of them was (still front to back by and
// large; opaque draws need no order of their own). Everything else is drawn as sorted. The sky
// goes in before the first draw that blends.
void DrawBatched(const std::vector<DrawItem>& items, const RenderView& view, Sky& sky) {
    static std::vector<MeshDraw> draws;
    static std::vector<char> batchable, done;
    static std::vector<glm::mat4> copies;
    const std::size_t n = items.size();
    draws.assign(n, {});
    batchable.assign(n, 0);
    done.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        batchable[i] = Opaque(*items[i].renderer->sharedMaterial()) && items[i].renderer->AsMeshDraw(view, draws[i]);
    for (std::size_t i = 0; i < n; ++i) {
        if (done[i]) continue;
        Renderer& r = *items[i].renderer;
        Material& material = *r.sharedMaterial();
        if (!Opaque(material)) sky.Draw();
        if (!batchable[i]) {
            r.Draw(view);
            continue;
        }
        copies.assign(1, draws[i].objectToWorld);
        for (std::size_t j = i + 1; j < n && SameRun(items[i], items[j]); ++j) {
            if (done[j] || !batchable[j] || draws[j].mesh != draws[i].mesh || draws[j].lod != draws[i].lod ||
                items[j].renderer->sharedMaterial().get() != &material)
                continue;
            copies.push_back(draws[j].objectToWorld);
            done[j] = 1;
        }
        if (copies.size() == 1) Graphics::DrawMesh(*draws[i].mesh, copies[0], material, -1, draws[i].lod);
        else Graphics::DrawMeshInstanced(*draws[i].mesh, copies, material, draws[i].lod);
    }
}

void DrawRenderers(const Camera& camera, const RenderView& view, Sky& sky) {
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
    DrawBatched(items, view, sky);
    sky.Draw();
}

} // namespace

void RenderPipeline::RenderFrame() {
    Graphics::ResetStats();
    // Others (the interface) drew in between: start from what the context really holds.
    RenderState::Forget();
    Shader::ForgetCurrentProgram();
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
    // Without floating-point images (GL ES lacking EXT_color_buffer_float) an HDR camera draws as an LDR one.
    const bool hdr = camera.allowHDR && GraphicsDevice::FloatTargets();
    const bool offscreen = hdr || !effects.empty() || (target && !target->hasDepth()) || scale < 1.0f;
    const TextureFormat format = hdr ? TextureFormat::RGBA16F : TextureFormat::RGBA8;
    Graphics::SetImageSize(w, h);
    std::shared_ptr<RenderTexture> scene = offscreen ? RenderTexture::GetTemporary(w, h, format, true) : nullptr;

    RenderView view;
    view.camera = &camera;
    view.viewProjection = camera.viewProjectionMatrix();
    view.position = camera.transform().position();
    view.right = camera.transform().right();
    view.up = camera.transform().up();
    view.forward = camera.transform().forward();
    SetCameraGlobals(view);
    {
        Sky sky(camera, w, h, format); // its layer is drawn before the scene's target is bound
        RenderTexture::SetActive(offscreen ? scene.get() : target);
        Clear(camera);
        DrawRenderers(camera, view, sky);
    }
    if (!offscreen) return;

    // The last effect of an HDR camera may fold into the tone-mapping pass.
    static Material toneMap(Shader::Find("composite"));
    ImageEffect* folded = nullptr;
    std::shared_ptr<RenderTexture> image = scene;
    for (ImageEffect* effect : effects) {
        if (hdr && effect == effects.back() && effect->BeginFinalPass(*image, toneMap)) {
            folded = effect;
            break;
        }
        auto next = RenderTexture::GetTemporary(w, h, format);
        effect->OnRenderImage(*image, *next);
        RenderTexture::ReleaseTemporary(image);
        image = next;
    }
    // At full scale the image is copied pixel for pixel (a scaled one needs its bilinear reads).
    std::optional<PointSampled> exact;
    if (scale >= 1.0f) exact.emplace(*image);
    if (hdr) {
        toneMap.parameters().SetFloat(Id().exposure, exposure);
        Graphics::Blit(image.get(), target, toneMap);
        if (folded) folded->EndFinalPass(toneMap);
    } else {
        Graphics::Blit(image.get(), target);
    }
    exact.reset();
    RenderTexture::ReleaseTemporary(image);
}

} // namespace Engine
