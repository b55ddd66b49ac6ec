/*
 * Passes enabling and coroutine calls on to the World singleton, which does the work.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

// An inactive object makes this false even while enabled_ is true; gameObject_ is read last, only
// if both flags pass.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

int Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }

void Component::StopCoroutine(int id) { World::Get().StopRoutine(id); }

void Component::StopAllCoroutines() { World::Get().StopRoutines(*this); }

} // namespace Engine
