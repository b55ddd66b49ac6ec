/*
 * Tracks the enabled virtual cameras in enabling order and picks the live one among them.
 */
#include "Engine/Render/VirtualCamera.h"

#include <algorithm>

namespace Engine {

std::vector<VirtualCamera*>& VirtualCamera::Enabled() {
    static std::vector<VirtualCamera*> cameras; // in enabling order
    return cameras;
}

void VirtualCamera::OnEnable() {
    // Erasing first keeps one entry per camera and moves it to the end, where it wins ties.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Enabled(), this); }

void VirtualCamera::OnDestroy() { std::erase(Enabled(), this); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Enabled())
        if (!best || v->priority >= best->priority) best = v;
    return best;
}

} // namespace Engine
