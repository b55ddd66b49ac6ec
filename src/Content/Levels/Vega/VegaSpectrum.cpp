/*
 * Assembles the spectrum visualizer: one root object whose VegaVisualizer gets its tuning values,
 * the scene's spectrum and camera, and pointers to the bars, lines and particle streams created
 * below it. The root stays inactive while this goes on and is activated as the last step, when
 * every pointer is in place. The children are laid out from the row's left end and shifted
 * together afterwards, so a new child should be positioned the same way and added before that
 * shift.
 */
#include "Content/Levels/Vega/VegaSpectrum.h"

#include "Content/Levels/LevelKit.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/VegaVisualizer.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

constexpr int kPoints = 128;
constexpr float kStep = 4.0f;
// 128 points at 4 units make a row of 512, so the final shift moves each child 256 units to the
// left.
constexpr float kRowWidth = kPoints * kStep;

// Glowing light added over whatever is in front: the spectrum shows through the floor and the road.
std::shared_ptr<Engine::Material> Additive(const char* shader, const char* name, glm::vec4 color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
    m->SetColor("_Color", color);
    m->state.blend = Engine::BlendMode::Additive;
    m->state.zWrite = false;
    m->state.zTest = false;
    // The reflection and Line3 are mirrored by a negative y scale, which reverses the winding of
    // their triangles; back-face culling could make them vanish.
    m->state.cull = Engine::CullMode::Off;
    // The light writes no depth, so solid geometry drawn after it would paint over it. It has to
    // come later in the queue than the road and the floor.
    m->state.renderQueue = 3000;
    return m;
}

Engine::GameObject& Child(Engine::GameObject& parent, const char* name, glm::vec3 position, glm::vec3 euler = {}) {
    auto& go = Engine::GameObject::Create(name);
    // Parented before the position and rotation are set, so that both count from the parent.
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalRotation(Engine::Rotation::Euler(euler));
    return go;
}

Engine::LineRenderer& Line(Engine::GameObject& parent, const char* name, glm::vec3 position, glm::vec3 scale,
                           glm::vec4 color, float width) {
    auto& go = Child(parent, name, position);
    go.transform().SetLocalScale(scale);
    auto& line = go.AddComponent<Engine::LineRenderer>();
    // In local space the points pass through the object's transform. The stretched and mirrored
    // lines depend on this, since they differ from one another only by scale, offset, colour and
    // width.
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
    // One material, made on the first call, serves every line. It is white because the colour of
    // each line comes from startColor and endColor; tinting it would tint them all.
    static const auto material = Additive("unlit", "Vega_SpectrumLine", {1, 1, 1, 1});
    line.SetSharedMaterial(material);
    return line;
}

Engine::ParticleSystem& Stream(Engine::GameObject& parent, const char* name, glm::vec4 color) {
    // Centred on the row before the shift: a box 512 wide at x 256 covers 0 to 512.
    auto& go = Child(parent, name, {kRowWidth / 2.0f, 2.0f, 0.0f});
    auto& p = go.AddComponent<Engine::ParticleSystem>();
    static const auto material = Additive("particle", "Vega_SpectrumSparks", {1, 1, 1, 1});
    p.SetSharedMaterial(material);
    p.boxSize = {kRowWidth, 4.0f, 2.0f};
    // 90 a second living 2.5 seconds keep about 225 particles alive. The cap of 600 would be
    // reached at 240 a second, which leaves room for a higher rate.
    p.rateOverTime = 90.0f;
    p.maxParticles = 600;
    p.startLifetime = 2.5f;
    p.startSize = 0.9f;
    p.startColor = color;
    return p;
}

} // namespace

void BuildVegaSpectrum(LevelScene& scene) {
    auto& go = Engine::GameObject::Create("VegaVisualizer");
    go.SetActive(false); // wakes once its values are set
    auto& v = go.AddComponent<LevelModules::VegaVisualizer>();
    // The visualizer keeps addresses, so the spectrum and the camera must live at least as long as
    // it does.
    v.spectrumFlow = &scene.spectrum;
    v.target = &scene.camera.transform();
    v.offset = 260.0f;
    v.pointsCount = kPoints;
    v.step = kStep;
    v.smooth = 12.0f;
    v.coeff = 1000.0f;
    v.particlesCoeff = 40.0f;
    // A bar takes 0.7 of its step, 2.8 of 4 units, which leaves a gap of 1.2 to the next.
    v.centerScale = {kStep * 0.7f, 1.0f, 2.0f}; // a bar's unit height, stretched by its value
    // Made anew on each call, unlike the static materials of the lines and sparks, so the changes
    // below touch this visualizer alone.
    auto bars = Additive("spectrum_bars", "Vega_SpectrumBars", {0.1f, 0.7f, 1.2f, 1});
    bars->SetColor("_PeakColor", {2.2f, 0.3f, 2.0f, 1});
    bars->SetFloat("_PeakLevel", 60.0f);
    bars->SetFloat("_HeightScale", 1.5f);
    v.centerMaterial = bars;
    // A wall of bars standing on height 0 across the way ahead, seen below the road and through its
    // gaps, with its reflection hanging under it.
    auto& ahead = Child(go, "Bars", {0.0f, 0.0f, 0.0f});
    auto& back = Child(go, "BarsReflection", {0.0f, 0.0f, 0.0f});
    // Upside down and half as high: a bar reaching 20 units up hangs 10 units down here.
    back.transform().SetLocalScale({1.0f, -0.5f, 1.0f});
    v.centerMF0 = &ahead.AddComponent<Engine::MeshFilter>();
    v.centerMR0 = &ahead.AddComponent<Engine::MeshRenderer>();
    v.centerMF1 = &back.AddComponent<Engine::MeshFilter>();
    v.centerMR1 = &back.AddComponent<Engine::MeshRenderer>();
    v.spectrumReaction = &TemplateParts::Glow(go, {0.1f, 0.7f, 1.2f}, {1.0f, 1.6f, 2.6f}, 6.0f);
    // The spectrum's outline standing over the row, echoed further ahead and mirrored below it.
    const glm::vec4 cyan{0.3f, 1.8f, 2.4f, 1}, magenta{2.2f, 0.3f, 2.0f, 1};
    // The y scales exaggerate the same outline with distance: a height of 20 becomes 32 on Line1
    // and 44 on Line2, and -10 on the mirrored Line3. Multiplying a colour dims its alpha as well,
    // so cyan * 0.6 is {0.18, 1.08, 1.44, 0.6}.
    v.lineRenderer0 = &Line(go, "Line0", {0.0f, 0.0f, -2.0f}, {1, 1, 1}, cyan * 0.6f, 0.8f);
    v.lineRenderer1 = &Line(go, "Line1", {0.0f, 0.0f, 80.0f}, {1, 1.6f, 1}, magenta * 0.6f, 0.8f);
    v.lineRenderer2 = &Line(go, "Line2", {0.0f, 0.0f, 160.0f}, {1, 2.2f, 1}, cyan * 0.4f, 0.8f);
    v.lineRenderer3 = &Line(go, "Line3", {0.0f, 0.0f, -2.0f}, {1, -0.5f, 1}, magenta * 0.3f, 0.6f);
    v.particles0 = &Stream(go, "Sparks0", cyan * 0.6f);
    v.particles1 = &Stream(go, "Sparks1", magenta * 0.6f);
    // The row is centred under the followed point.
    for (Engine::Transform* child : go.transform().children())
        child->SetLocalPosition(child->localPosition() - glm::vec3(kRowWidth / 2.0f, 0.0f, 0.0f));
    go.SetActive(true);
}

} // namespace Korvane::Content
