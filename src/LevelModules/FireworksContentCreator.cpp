/*
 * Walks the beats, plans an arc for each one above a share of the largest, then adds the end wall.
 */
#include "LevelModules/FireworksContentCreator.h"

#include "Engine/Core/Random.h"

namespace Korvane::LevelModules {

void FireworksContentCreator::PreGenerateContent() {
    const float loud = kArcShare * LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        if (BeatMap()[std::size_t(i)] > loud) CreateArcs(t, t_sec);
    });
    CreateEndWall();
}

// The callback draws the kind at random: 0.3 falls below kArc0Chance and gives arc0, 0.7 gives
// arc1.
void FireworksContentCreator::CreateArcs(float t, float t_sec) {
    // Upright whatever the bank: strings of bulbs hang straight.
    PlanOnCentreLine(
        t, t_sec, kArcLead, kArcTail,
        [this]() -> const Engine::TemplateRef& { return Engine::Random::value() < kArc0Chance ? arc0_prefab : arc1_prefab; },
        SceneryUp::World);
}

} // namespace Korvane::LevelModules
