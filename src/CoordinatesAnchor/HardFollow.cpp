/*
 * Copies the target's position once per frame, in the pass UseLateUpdate selects; without a target
 * nothing moves.
 */
#include "CoordinatesAnchor/HardFollow.h"

void HardFollow::Update() {
    if (!UseLateUpdate) Follow();
}

void HardFollow::LateUpdate() {
    if (UseLateUpdate) Follow();
}

void HardFollow::Follow() {
    if (Engine::Transform* t = target.get()) transform().SetPosition(t->position());
}
