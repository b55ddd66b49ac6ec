#include "Logic/VegaLevelLogic.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Memory.h"
#include "LevelModules/TrackTooShortError.h"
#include "Logic/TrackEnvelope.h"

namespace Korvane::Logic {

std::array<VegaLevelLogic::Strip, 8> VegaLevelLogic::Strips() const {
    return {Strip{trackSegmentCreatorCenter.get(), trackMeshCreatorCenter.get()},
            Strip{trackSegmentCreatorLine0.get(), trackMeshCreatorLine0.get()},
            Strip{trackSegmentCreatorLine1.get(), trackMeshCreatorLine1.get()},
            Strip{trackSegmentCreatorLine2.get(), trackMeshCreatorLine2.get()},
            Strip{trackSegmentCreatorLine3.get(), trackMeshCreatorLine3.get()},
            Strip{trackSegmentCreatorB0.get(), trackMeshCreatorB0.get()},
            Strip{trackSegmentCreatorB1.get(), trackMeshCreatorB1.get()},
            Strip{trackSegmentCreatorBackground.get(), trackMeshCreatorBackground.get()}};
}

bool VegaLevelLogic::GeneratePoints() {
    amplitudesSmooth = SmoothedTrackEnvelope(amplitudes, kSmoothIterations);
    try {
        SplineBuilder()->GeneratePoints(amplitudesSmooth);
    } catch (const LevelModules::TrackTooShortError& e) {
        RefuseTrack(e.what());
        return false;
    }
    return true;
}

void VegaLevelLogic::Init() {
    MusicalLevelLogic::Init();
    if (!Playable() || !AudioPlayerObj() || !SplineBuilder()) return;
    CreateCurves();
    if (!GeneratePoints()) return;
    const float trackLength = AudioPlayerObj()->Length_sec();
    const auto& builder = *SplineBuilder();
    for (auto [creator, meshCreator] : Strips()) {
        if (!creator || !meshCreator) continue;
        creator->SetCoords(Coords());
        creator->PreGenerateSegments(builder.Points_hires(), builder.Normals_hires(), builder.Tangents_hires(),
                                     *meshCreator, trackLength);
    }
    PreGenerateContent(trackLength);
    SpawnCharacter();
    Engine::ReleaseUnusedMemory(); // the set-up's garbage goes before the race starts
    Engine::Log::Info("Vega level ready: " + std::to_string(builder.Points_hires().size()) + " track points, " +
                      std::to_string(Beatmap().size()) + " beat-map values");
}

void VegaLevelLogic::Update() {
    MusicalLevelLogic::Update();
    auto* player = AudioPlayerObj();
    if (!player || !Playable()) return;
    const float t = player->Time_sec();
    for (auto [creator, meshCreator] : Strips())
        if (creator) creator->TryCreateNext(t);
    if (auto* generator = ContentGenerator())
        for (int i = 0; i < kContentCallsPerFrame; ++i) generator->TryCreateNext(t);
}

} // namespace Korvane::Logic
