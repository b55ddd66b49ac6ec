#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

#include <vector>

namespace Korvane::LevelModules {

// The Station theme's content: the beat walk's crystals and pillars with decorations around the
// road on loud beats, the rooms the road runs through laid end to end along the track, then the
// end wall.
class StationContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kDecorationShare = 0.3f; // of the beat map's largest value
    static constexpr float kDecorationLead = 10.0f;
    static constexpr float kDecorationTail = 2.5f;
    static constexpr float kRoomLead = 20.0f;
    static constexpr float kRoomTail = 40.0f;
    static constexpr int kDroppedLastRooms = 4; // the end of the track stays open

    // Set by the template or scene that builds it.
    std::vector<Engine::TemplateRef> decorations;
    float decorationMaxRadius = 0;
    std::vector<Engine::TemplateRef> rooms_prefabs; // Room templates; their size's z is their length
    float roomOffset = 0;                           // gap between consecutive rooms

    void PreGenerateContent() override;

private:
    void CreateTrackObjects();
    void CreateDecorations(float t, float t_sec);
    void CreateRooms();
    void CreateRoom(float t, float t_sec, int k);
};

} // namespace Korvane::LevelModules
