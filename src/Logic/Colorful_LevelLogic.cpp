/*
 * Defines the theme's strips and frame order, and aligns particle systems with each new centre
 * segment. Init subscribes the handler to the centre creator, and OnDestroy removes it with the
 * token kept in between, where 0 means no subscription.
 */
#include "Logic/Colorful_LevelLogic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/TrackSegment.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Korvane::Logic {
namespace {
// Positions in the list from StripSlots, which the frame steps use as indices, so both orders must
// change together.
enum StripIndex { kLeft, kCenter, kRight, kL0, kL1 };
}

std::vector<ThemedLevelLogic::StripSlot> Colorful_LevelLogic::StripSlots() {
    return {{&segLeft}, {&segCenter}, {&segRight}, {&segL0}, {&segL1}};
}

std::vector<ThemedLevelLogic::FrameStep> Colorful_LevelLogic::FrameSteps() const {
    using Kind = FrameStep::Kind;
    return {{Kind::Strip, kLeft}, {Kind::Strip, kRight}, {Kind::Strip, kCenter}, {Kind::Strip, kL0},
            {Kind::Strip, kL1},   {Kind::Content}};
}

void Colorful_LevelLogic::Init() {
    ThemedLevelLogic::Init();
    // An unplayable level subscribes nothing and leaves the token at 0.
    if (!Playable()) return;
    if (auto* centre = segCenter.get()) segmentSubscription_ = centre->OnSegmentCreated.Subscribe(OnSegmentCreated);
}

void Colorful_LevelLogic::OnDestroy() {
    if (auto* centre = segCenter.get(); centre && segmentSubscription_) centre->OnSegmentCreated.Unsubscribe(segmentSubscription_);
    segmentSubscription_ = 0;
    ThemedLevelLogic::OnDestroy();
}

void Colorful_LevelLogic::OnSegmentCreated(LevelModules::TrackSegment& segment, const MathUtils::Vector3d& start,
                                           const MathUtils::Vector3d& end) {
    // Subtracting before narrowing to float keeps a short segment precise far from the origin.
    const glm::vec3 along = static_cast<glm::vec3>(end - start);
    const float length = glm::length(along);
    // A zero-length segment gives no direction to look along, so its systems stay as they are.
    if (length <= 0.0f) return;
    std::vector<Engine::ParticleSystem*> systems;
    segment.gameObject().GetComponentsInChildren(systems);
    for (Engine::ParticleSystem* system : systems) {
        system->transform().SetRotation(Engine::Rotation::LookRotation(along, {0, 1, 0}));
        system->length = length;
    }
}

} // namespace Korvane::Logic
