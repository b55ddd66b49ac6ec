#pragma once
#include "Engine/Core/Ref.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "Logic/LevelTrackValues.h"
#include "Logic/MusicalLevelLogic.h"

#include <optional>
#include <vector>

namespace Korvane::Logic {

// What every theme's level logic shares: the set-up from its build values and strips, and the
// per-frame creation of segments and content. A theme states its values, its strip fields in set-up
// order and, where it differs, its per-frame order.
class ThemedLevelLogic : public MusicalLevelLogic {
public:
    // One segment creator field of the theme; without a named mesh creator the first one on the
    // creator's object or below it is used.
    struct StripSlot {
        Engine::Ref<LevelModules::TrackSegmentCreator>* segment = nullptr;
        Engine::Ref<LevelModules::TrackMeshCreator>* mesh = nullptr;
        std::optional<SplineArrays> arrays; // the theme's arrays unless set
    };
    // A per-frame step: a strip by its set-up index, the content calls, or the theme's own step.
    struct FrameStep {
        enum class Kind { Strip, Content, Theme } kind = Kind::Strip;
        int strip = 0;
    };

    // A strip whose mesh creator is the first one found on or below its segment creator.
    static StripSlot FoundBelow(Engine::Ref<LevelModules::TrackSegmentCreator>& segment) {
        return {&segment, nullptr, std::nullopt};
    }

    virtual const char* ThemeName() const = 0;
    virtual const LevelTrackValues& TrackValues() const = 0;
    // The theme's segment creator fields in set-up order (the scene kit fills them in this order).
    virtual std::vector<StripSlot> StripSlots() = 0;

    // Lays the creator's segments along the builder's fine or coarse arrays.
    static void PreGenerateStrip(LevelModules::TrackSegmentCreator& creator, LevelModules::TrackMeshCreator& mesh,
                                 const LevelModules::ISplineBuilder& builder, SplineArrays arrays, float trackLength);

    void Init() override;
    void Update() override;
    // Smooths and scales the envelope and builds the spline; false (back to the menu) when the
    // track is too short to build.
    bool GeneratePoints();

protected:
    // Default: every strip in set-up order, then the content calls.
    virtual std::vector<FrameStep> FrameSteps() const;
    // Hooks for themes with more than strips: after the base set-up, after the points are built,
    // and the per-frame step placed by FrameSteps().
    virtual void AfterBaseInit() {}
    virtual void AfterPointsGenerated() {}
    virtual void ThemeFrameStep(float /*audioTime*/) {}
    // The builder the envelope is handed to and the strips are laid along: the scene's spline builder
    // unless the theme keeps its own.
    virtual LevelModules::ISplineBuilder* PointsBuilder() const { return SplineBuilder(); }

private:
    struct Strip {
        LevelModules::TrackSegmentCreator* creator;
        LevelModules::TrackMeshCreator* mesh;
    };
    std::vector<Strip> strips_;
    std::vector<FrameStep> frameSteps_;
};

} // namespace Korvane::Logic
