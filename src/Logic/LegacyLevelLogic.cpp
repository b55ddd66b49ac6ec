#include "Logic/LegacyLevelLogic.h"

#include "Characters/SplineRacer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Memory.h"
#include "LevelModules/TrackMeshCreator.h"

namespace Korvane::Logic {

std::array<LevelModules::TrackSegmentCreator*, 5> LegacyLevelLogic::Creators() const {
    return {trackSegmentCreatorLeft.get(), trackSegmentCreatorCenter.get(), trackSegmentCreatorRight.get(),
            trackSegmentCreatorL0.get(), trackSegmentCreatorL1.get()};
}

void LegacyLevelLogic::Init() {
    MusicalLevelLogic::Init();
    if (!Playable() || !AudioPlayerObj() || !SplineBuilder()) return;
    CreateCurves();
    if (!GeneratePoints()) return;
    if (LevelModules::TetraGrid* grid = tetraGrid.get()) {
        grid->SetCoords(Coords());
        grid->Init();
    }
    if (LevelModules::Waveflow* arcs = waveflow.get()) arcs->SetCoords(Coords());
    const float trackLength = AudioPlayerObj()->Length_sec();
    const auto& builder = *SplineBuilder();
    for (LevelModules::TrackSegmentCreator* creator : Creators()) {
        if (!creator) continue;
        auto* meshCreator = creator->gameObject().GetComponentInChildren<LevelModules::TrackMeshCreator>();
        if (!meshCreator) continue;
        creator->SetCoords(Coords());
        creator->PreGenerateSegments(builder.Points(), builder.Normals(), builder.Tangents(), *meshCreator, trackLength);
    }
    PreGenerateContent(trackLength);
    SpawnCharacter();
    Engine::ReleaseUnusedMemory(); // the set-up's garbage goes before the race starts
    Engine::Log::Info("Legacy level ready: " + std::to_string(builder.Points().size()) + " track points, " +
                      std::to_string(Beatmap().size()) + " beat-map values");
}

void LegacyLevelLogic::Update() {
    MusicalLevelLogic::Update();
    auto* player = AudioPlayerObj();
    if (!player || !Playable()) return;
    const float t = player->Time_sec();
    const auto creators = Creators();
    for (int i = 0; i < 3; ++i)
        if (creators[std::size_t(i)]) creators[std::size_t(i)]->TryCreateNext(t);
    // The terrain follows the car, after the road pieces and before the content.
    if (LevelModules::TetraGrid* grid = tetraGrid.get())
        if (Characters::SplineRacer* car = Character())
            if (auto* coordsTr = car->CoordsGoComponent()) grid->ObserverPositionInCoords = coordsTr->PosInCoords();
    if (auto* generator = ContentGenerator())
        for (int i = 0; i < kContentCallsPerFrame; ++i) generator->TryCreateNext(t);
    for (int i = 3; i < 5; ++i)
        if (creators[std::size_t(i)]) creators[std::size_t(i)]->TryCreateNext(t);
}

} // namespace Korvane::Logic
