/*
 * Sets up a themed level and then feeds it frame by frame. Init goes from the base set-up through
 * curves and points to strips, content and character; the order matters because the strips are
 * built from the points and the frame steps are counted from the strips. It returns early when the
 * track cannot be played or a needed part is missing. Update walks the frame steps with the
 * player's time and lets a strip, the content generator or the theme make its next piece.
 */
#include "Logic/ThemedLevelLogic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Memory.h"
#include "LevelModules/TrackTooShortError.h"
#include "Logic/TrackEnvelope.h"

namespace Korvane::Logic {

// Strips come first by index, then the content: five strips give the steps Strip 0 to Strip 4 and
// one Content step.
std::vector<ThemedLevelLogic::FrameStep> ThemedLevelLogic::FrameSteps() const {
    std::vector<FrameStep> steps;
    for (int i = 0; i < static_cast<int>(strips_.size()); ++i) steps.push_back({FrameStep::Kind::Strip, i});
    steps.push_back({FrameStep::Kind::Content});
    return steps;
}

void ThemedLevelLogic::PreGenerateStrip(LevelModules::TrackSegmentCreator& creator, LevelModules::TrackMeshCreator& mesh,
                                        const LevelModules::ISplineBuilder& builder, SplineArrays arrays,
                                        float trackLength) {
    if (arrays == SplineArrays::Fine)
        creator.PreGenerateSegments(builder.Points_hires(), builder.Normals_hires(), builder.Tangents_hires(), mesh,
                                    trackLength);
    else
        creator.PreGenerateSegments(builder.Points(), builder.Normals(), builder.Tangents(), mesh, trackLength);
}

bool ThemedLevelLogic::GeneratePoints() {
    amplitudesSmooth = SmoothedTrackEnvelope(amplitudes, TrackValues().smoothingPasses);
    try {
        PointsBuilder()->GeneratePoints(amplitudesSmooth);
    } catch (const LevelModules::TrackTooShortError& e) {
        // A track too short for the builder is refused with a message for the player, and the
        // false result stops Init before any strip is built.
        RefuseTrack(LevelModules::TrackTooShortError::PlayerPhrase(e.minValues()));
        return false;
    }
    return true;
}

void ThemedLevelLogic::Init() {
    MusicalLevelLogic::Init();
    if (!Playable() || !AudioPlayerObj() || !SplineBuilder() || !PointsBuilder()) return;
    AfterBaseInit();
    if (!CreateCurves() || !GeneratePoints()) return;
    AfterPointsGenerated();
    const float trackLength = AudioPlayerObj()->Length_sec();
    const auto& builder = *PointsBuilder();
    strips_.clear();
    for (const StripSlot& slot : StripSlots()) {
        auto* creator = slot.segment ? slot.segment->get() : nullptr;
        // Skipped slots close up: with the second of five unset, strips_ holds four entries,
        // numbered 0 to 3.
        if (!creator) continue;
        auto* mesh = slot.mesh ? slot.mesh->get()
                               : creator->gameObject().GetComponentInChildren<LevelModules::TrackMeshCreator>();
        // A strip without a mesh keeps its entry and its place in the order, but gets no
        // coordinates and no segments in advance.
        strips_.push_back({creator, mesh});
        if (!mesh) continue;
        creator->SetCoords(Coords());
        // A slot's own choice of arrays wins over the theme's.
        PreGenerateStrip(*creator, *mesh, builder, slot.arrays.value_or(TrackValues().arrays), trackLength);
    }
    frameSteps_ = FrameSteps();
    PreGenerateContent(trackLength);
    SpawnCharacter();
    Engine::ReleaseUnusedMemory(); // the set-up's garbage goes before the race starts
    Engine::Log::Info(std::string(ThemeName()) + " level ready: " + std::to_string(builder.Points_hires().size()) +
                      " track points, " + std::to_string(Beatmap().size()) + " beat-map values");
}

void ThemedLevelLogic::Update() {
    MusicalLevelLogic::Update();
    auto* player = AudioPlayerObj();
    if (!player || !Playable()) return;
    const float t = player->Time_sec();
    for (const FrameStep& step : frameSteps_) {
        switch (step.kind) {
        case FrameStep::Kind::Strip:
            // The check passes over a step whose index has no entry in strips_.
            if (step.strip < static_cast<int>(strips_.size())) strips_[step.strip].creator->TryCreateNext(t);
            break;
        case FrameStep::Kind::Content:
            // All calls of a frame share one time: with contentCallsPerFrame at 4, the generator
            // is called four times with the same t.
            if (auto* generator = ContentGenerator())
                for (int i = 0; i < TrackValues().contentCallsPerFrame; ++i) generator->TryCreateNext(t);
            break;
        case FrameStep::Kind::Theme: ThemeFrameStep(t); break;
        }
    }
}

} // namespace Korvane::Logic
