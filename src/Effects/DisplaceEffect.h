#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Korvane::Effects {

// The car body's shader-driven effect. Every triangle of the car's meshes can be pushed out along
// its own random direction: a blow on a pillar hit, a pulse with loud music. The whole car can
// dissolve away and back (the menu's gallery). The meshes are prepared once per car: each vertex
// carries its triangle's centroid in its colour and the triangle's direction in its tangent, which
// the car shader reads with "_DispCoeff", "_Dissolve" and "_UseDissolve".
class DisplaceEffect : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    float dispBlow = 0.01f;            // a blow's displacement, also the cap per renderer
    float dispSpectrumCoeff = 1.0f;    // displacement per unit of loudness
    float dispSpectrumThreshold = 1.0f;
    float dispSpectrumMax = 1.0f;
    float dispDampCoeff = 3.0f;        // decay rate of a blow
    bool dissolveState = false;        // true dissolves the car away
    float dissolveSpeed = 2.0f;
    float dissolveMin = -10.0f;        // dissolved
    float dissolveMax = 10.0f;         // shown
    float dissolveCurr = 10.0f;
    float useDissolve = 0.0f;
    bool canDetachTriangles = true;

    bool DetachTriangles() const { return _detachTriangles; }
    // Only where allowed; read when the effect starts.
    void SetDetachTriangles(bool detach) { _detachTriangles = detach && canDetachTriangles; }

    void UpdateSpectrum(float sum) { spectrum_sum = sum; }
    void Blow() { dispCoeffTarget = dispBlow; }
    void SetDissolveState(bool state) { dissolveState = state; }
    void SetDissolveState(bool state, double delay);
    bool IsPrepared() const { return prepared_; }
    float DispCoeff() const { return dispCoeff; }

    // One random direction per triangle, drawn in order on the calling thread; the per-triangle
    // work runs in parallel.
    static void ProccessMesh(Engine::Mesh& mesh);
    // The mesh split so that no two triangles share a vertex, then processed.
    static void ProcessMeshDetached(Engine::Mesh& mesh);

    void Start() override;
    void Update() override;

private:
    Engine::Routine StartUp();
    Engine::Routine PrepareMeshes();
    Engine::Routine DissolveLater(bool state, double delay);
    void Apply(float dt);

    bool _detachTriangles = false;
    bool prepared_ = false;
    float dispCoeff = 0;
    float dispCoeffTarget = 0;
    float spectrum_sum = 0;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::vector<float> blowCoeffs;
};

} // namespace Korvane::Effects
