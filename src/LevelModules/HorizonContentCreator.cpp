/*
 * Plans a half-ring for each beat above a share of the largest one, then the end wall.
 */
#include "LevelModules/HorizonContentCreator.h"

#include "Engine/Core/Random.h"

namespace Korvane::LevelModules {

void HorizonContentCreator::PreGenerateContent() {
    const float loud = kArkShare * LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        if (BeatMap()[std::size_t(i)] > loud) CreateArk(t, t_sec);
    });
    CreateEndWall();
}

void HorizonContentCreator::CreateArk(float t, float t_sec) {
    PlanOnCentreLine(t, t_sec, kArkLead, kArkTail, [this]() -> const Engine::TemplateRef& {
        // Draws 0 to 32 give ark1 and 33 to 99 give ark0.
        return Engine::Random::Range(0, 100) < kArk1Below ? ark1_prefab : ark0_prefab;
    });
}

} // namespace Korvane::LevelModules
