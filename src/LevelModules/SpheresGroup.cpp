/*
 * Spawns the group's bodies once at start, then on each physics step pushes them towards the
 * group's centre. CreateSpheres fills the list that FixedUpdate walks, so a body that never got
 * into it is never pulled.
 */
#include "LevelModules/SpheresGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <glm/glm.hpp>

namespace Korvane::LevelModules {

void SpheresGroup::CreateSpheres() {
    for (int i = 0; i < SpheresCount; ++i) {
        Engine::GameObject* go = sphere_prefab.Instantiate(&transform());
        auto* body = go ? go->GetComponent<Engine::Rigidbody>() : nullptr;
        if (!body) {
            Engine::Log::Error("SpheresGroup: the sphere template has no rigid body");
            return;
        }
        go->transform().SetLocalPosition(Engine::Random::insideUnitSphere());
        if (SoundUtils::SpectrumFlow* flow = _SpectrumFlowMonoBeh.get()) SoundUtils::ISpectrumObserver::ConnectAll(*go, *flow);
        spheres.emplace_back(body);
    }
}

void SpheresGroup::FixedUpdate() {
    const glm::vec3 centre = transform().position();
    for (const auto& sphere : spheres) {
        Engine::Rigidbody* body = sphere.get();
        if (!body) continue;
        const glm::vec3 towards = centre - body->transform().position();
        const float length = glm::length(towards);
        // Dividing by the length leaves a pure direction, so the pull is Force at any distance; a
        // body at the centre has no direction and is skipped.
        if (length > 1e-6f) body->AddForce(towards / length * Force);
    }
}

} // namespace Korvane::LevelModules
