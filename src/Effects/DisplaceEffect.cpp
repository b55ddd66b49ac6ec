/*
 * Prepares a car's meshes over several frames, then feeds displacement and dissolve values to
 * their materials. Start launches StartUp, which hides the renderers, waits while PrepareMeshes
 * swaps each shared mesh for a processed copy, and shows them again. Until then Update does
 * nothing. Afterwards Apply moves the values every frame, while Blow, UpdateSpectrum and
 * SetDissolveState only leave inputs for its next step.
 */
#include "Effects/DisplaceEffect.h"

#include "Characters/CarWheel.h"
#include "Characters/SplineCar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParameterBlock.h"
#include "Engine/Tasks/Tasks.h"
#include "MeshUtils/MeshData_f.h"
#include "MeshUtils/MeshHelper_f.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Korvane::Effects {
namespace {

// The clamp keeps a long frame from overshooting: a rate of 3 with a step of 0.5 s gives a share
// of 1.5, which acts as 1 and lands on the target.
float Lerp01(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

struct ProcessedArrays {
    std::vector<glm::vec4> colors;
    std::vector<glm::vec4> tangents;
};

ProcessedArrays Process(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    const std::size_t count = triangles.size() / 3;
    std::vector<glm::vec3> directions(count);
    // Drawn before the parallel loop, so which triangle gets which direction does not depend on
    // thread scheduling.
    for (auto& d : directions) d = Engine::Random::insideUnitSphere();
    ProcessedArrays out{std::vector<glm::vec4>(vertices.size()), std::vector<glm::vec4>(vertices.size())};
    // Shared vertices keep whichever triangle wrote last; detached meshes share none.
    Engine::ParallelFor(0, count, [&](std::size_t t) {
        const int a = triangles[t * 3], b = triangles[t * 3 + 1], c = triangles[t * 3 + 2];
        // The mean of the corners: (0,0,0), (3,0,0) and (0,3,0) give (1,1,0).
        const glm::vec3 centroid = (vertices[a] + vertices[b] + vertices[c]) / 3.0f;
        for (int v : {a, b, c}) {
            out.colors[v] = glm::vec4(centroid, 0);
            out.tangents[v] = glm::vec4(directions[t], 0);
        }
    });
    return out;
}

} // namespace

void DisplaceEffect::ProccessMesh(Engine::Mesh& mesh) {
    ProcessedArrays arrays = Process(mesh.vertices(), mesh.triangles());
    mesh.SetColors(arrays.colors);
    mesh.SetTangents(arrays.tangents);
}

void DisplaceEffect::ProcessMeshDetached(Engine::Mesh& mesh) {
    const MeshUtils::MeshData_f source(mesh);
    std::vector<int> indexes;
    MeshUtils::MeshData_f md = MeshUtils::MeshHelper_f::Combine(MeshUtils::MeshHelper_f::DetachTriangles(source), indexes);
    ProcessedArrays arrays = Process(*md.vertices, *md.triangles);
    md.colors = std::move(arrays.colors);
    md.ToMesh(mesh);
    // Set only once ToMesh has written the detached vertices, since the array holds one tangent
    // for each of those and not for the source's.
    mesh.SetTangents(arrays.tangents);
}

void DisplaceEffect::SetDissolveState(bool state, double delay) { StartCoroutine(DissolveLater(state, delay)); }

// Nothing cancels a pending change: after a call with true and a delay of 2 s, an immediate false
// at 1 s is still overwritten with true at 2 s.
Engine::Routine DisplaceEffect::DissolveLater(bool state, double delay) {
    co_await Engine::WaitForSeconds{delay};
    dissolveState = state;
}

void DisplaceEffect::Start() { StartCoroutine(StartUp()); }

Engine::Routine DisplaceEffect::StartUp() {
    std::vector<Engine::MeshRenderer*> found;
    gameObject().GetComponentsInChildren(found);
    // Both lists are rebuilt together and stay parallel, because Apply pairs them by index. The
    // caps are taken from `dispBlow` here, so changing it later alters new blows but not the caps.
    renderers.clear();
    blowCoeffs.clear();
    for (Engine::MeshRenderer* r : found) {
        r->SetEnabled(false); // invisible while its mesh is prepared
        renderers.emplace_back(r);
        // Wheels barely move.
        blowCoeffs.push_back(r->gameObject().GetComponentInParent<Characters::CarWheel>() ? dispBlow * 0.1f : dispBlow);
    }
    co_await PrepareMeshes();
    for (auto& r : renderers)
        if (r) r->SetEnabled(true);
    prepared_ = true;
    // A zero step decays nothing but writes the parameters at once, without waiting for the next
    // Update.
    Apply(0.0f);
}

// One shared mesh per frame; a mesh used by several parts is processed once.
Engine::Routine DisplaceEffect::PrepareMeshes() {
    std::vector<Engine::MeshFilter*> filters;
    gameObject().GetComponentsInChildren(filters);
    std::map<const Engine::Mesh*, std::vector<Engine::Ref<Engine::MeshFilter>>> groups;
    // Keeps the order in which meshes were found, as the map sorts by address. The pointers serve
    // only as keys and are not dereferenced, since a mesh may be freed once its filters hold the
    // copy.
    std::vector<const Engine::Mesh*> order;
    for (Engine::MeshFilter* f : filters) {
        if (!f->mesh) continue;
        auto& group = groups[f->mesh.get()];
        if (group.empty()) order.push_back(f->mesh.get());
        group.emplace_back(f);
    }
    for (const Engine::Mesh* key : order) {
        auto& group = groups[key];
        Engine::MeshFilter* first = group.front().get();
        // Checked again because filters can disappear during the frames spent on earlier groups.
        if (first && first->mesh) {
            // Processing a copy leaves the mesh untouched for other objects that share it.
            auto copy = std::make_shared<Engine::Mesh>(*first->mesh);
            if (_detachTriangles) ProcessMeshDetached(*copy);
            else ProccessMesh(*copy);
            copy->RecalculateBounds();
            for (auto& f : group)
                if (f) f->mesh = copy;
        }
        co_await Engine::WaitForEndOfFrame{};
    }
}

void DisplaceEffect::Update() {
    if (prepared_) Apply(static_cast<float>(Engine::Time::deltaTime()));
}

void DisplaceEffect::Apply(float dt) {
    // The target fades at twice the rate at which the displacement follows it, so a blow swells
    // and then dies away. With a rate of 3 and a step of 0.02 s, the target loses 12% and the
    // displacement closes 6% of the gap.
    dispCoeffTarget = Lerp01(dispCoeffTarget, 0.0f, dispDampCoeff * dt * 2.0f);
    dispCoeff = Lerp01(dispCoeff, dispCoeffTarget, dispDampCoeff * dt);
    // Loudness can only raise the displacement. With the default settings a sum of 1.5 gives 0.5,
    // a sum of 3 is held at 1, and a sum below 1 turns negative and loses to the current value.
    dispCoeff = std::max(dispCoeff, std::min(dispSpectrumMax, spectrum_sum * dispSpectrumCoeff - dispSpectrumThreshold));
    dissolveCurr = Lerp01(dissolveCurr, dissolveState ? dissolveMin : dissolveMax, dissolveSpeed * dt);

    static const int dispId = Engine::PropertyToID("_DispCoeff");
    static const int dissolveId = Engine::PropertyToID("_Dissolve");
    static const int useDissolveId = Engine::PropertyToID("_UseDissolve");
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Engine::MeshRenderer* r = renderers[i].get();
        Engine::Material* m = r ? r->material() : nullptr;
        if (!m) continue;
        // The cap applies only to what is written, not to `dispCoeff` itself: at 0.5 and the
        // default blow, the body gets 0.01 and a wheel 0.001.
        m->parameters().SetFloat(dispId, std::min(dispCoeff, blowCoeffs[i]));
        m->parameters().SetFloat(dissolveId, dissolveCurr);
        m->parameters().SetFloat(useDissolveId, useDissolve);
    }
}

} // namespace Korvane::Effects
