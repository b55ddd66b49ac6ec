#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/Rigidbody.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

#include <vector>

namespace Korvane::LevelModules {

// A cloud of physics bodies held together by a pull towards the group's centre; the bodies are the
// group's children, so they travel with it and only swirl about its centre.
class SpheresGroup : public Engine::Component, public SoundUtils::ISpectrumObserver {
public:
    // Set by the template or scene that builds it.
    int SpheresCount = 0;
    float Force = 0.0f;
    Engine::TemplateRef sphere_prefab;
    Engine::Ref<SoundUtils::SpectrumFlow> _SpectrumFlowMonoBeh;

    Engine::Ref<SoundUtils::SpectrumFlow> SpectrumFlowMonoBeh() const override { return _SpectrumFlowMonoBeh; }
    void SetSpectrumFlowMonoBeh(Engine::Ref<SoundUtils::SpectrumFlow> flow) override { _SpectrumFlowMonoBeh = flow; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& Spheres() const { return spheres; }

    void Start() override { CreateSpheres(); }
    void FixedUpdate() override;
    void CreateSpheres();

private:
    std::vector<Engine::Ref<Engine::Rigidbody>> spheres;
};

} // namespace Korvane::LevelModules
