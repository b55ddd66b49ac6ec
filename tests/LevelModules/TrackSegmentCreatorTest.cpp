/*
 * Checks how a track is cut into segments that are scheduled on a timeline and built when their
 * time comes. PreGenerateSegments fills the timeline with one entry per start time, moved earlier
 * by a lead time, and TryInvokeNext(t) runs the next entry if it is due at t. Running it
 * instantiates the template for the current quality, gives it a mesh and fires OnSegmentCreated,
 * which the fixture records in a list. The tests step the timeline by hand, so music time and
 * engine frames advance independently of each other.
 */
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegment.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "Managers/QualityManager.h"
#include "Effects/SpectrumColorReaction.h"
#include "SoundUtils/SpectrumFlow.h"

#include <string>
#include <vector>

namespace {

using Korvane::LevelModules::TrackMeshCreator;
using Korvane::LevelModules::TrackSegment;
using Korvane::LevelModules::TrackSegmentCreator;
using Korvane::Managers::QualityManager;
using MathUtils::Vector3d;
namespace Prefs = Korvane::Constants;

// A segment template whose name shows which quality made it.
void RegisterSegmentTemplate(const std::string& name) {
    Engine::Templates::Register(name, [](Engine::GameObject& root) {
        auto& segment = root.AddComponent<TrackSegment>();
        segment.mf = &root.AddComponent<Engine::MeshFilter>();
        segment.mr = &root.AddComponent<Engine::MeshRenderer>();
        segment.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    });
}

class TrackSegmentCreatorTest : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Quality is changed through static calls, so it is reinitialised both before and after a
        // test to keep one test's level from choosing the templates of the next.
        QualityManager::Reinitialise();
        for (const char* q : {"seg_high", "seg_medium", "seg_low", "seg_minimal"}) RegisterSegmentTemplate(q);
        // Has the segment component but none of the components it should point to, for the test of
        // a template that cannot be placed.
        Engine::Templates::Register("seg_broken", [](Engine::GameObject& root) { root.AddComponent<TrackSegment>(); });
        auto& root = Engine::GameObject::Create("road");
        creator = &root.AddComponent<TrackSegmentCreator>();
        creator->prefab_high = {"seg_high"};
        creator->prefab_medium = {"seg_medium"};
        creator->prefab_low = {"seg_low"};
        creator->prefab_minimal = {"seg_minimal"};
        creator->SetCoords(std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true));
        auto& profile = Engine::GameObject::Create("profile");
        profile.transform().SetParent(&root.transform());
        meshCreator = &profile.AddComponent<TrackMeshCreator>();
        meshCreator->contour = {{-1, 0}, {1, 0}};
        meshCreator->uv_x = {0, 1};
        // Keeps plain values and not the segment itself, because a segment may be destroyed before
        // a test looks at the list.
        creator->OnSegmentCreated.Subscribe([this](TrackSegment& s, const Vector3d& a, const Vector3d& b) {
            made.push_back({s.gameObject().name(), a.z, b.z});
        });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        QualityManager::Reinitialise();
    }

    // A straight track along z, one unit per sample.
    static std::vector<Vector3d> Line(int n, Vector3d step) {
        std::vector<Vector3d> v;
        for (int i = 0; i < n; ++i) v.push_back(step * static_cast<double>(i));
        return v;
    }
    // Lays out n samples over the given seconds, with m steps per segment. A sample's time is its
    // index * seconds / n, so 40 samples over 40 s are exactly one second apart. Segments start at
    // samples 0, m, 2m and so on below n.
    void Schedule(int n, int m, float seconds) {
        creator->maxPointsPerSegment = m;
        creator->PreGenerateSegments(Line(n, Vector3d(0, 0, 1)), std::vector<Vector3d>(n, Vector3d(0, 1, 0)),
                                     std::vector<Vector3d>(n, Vector3d(1, 0, 0)), *meshCreator, seconds);
    }
    std::vector<TrackSegment*> Segments() const {
        std::vector<TrackSegment*> out;
        for (auto& go : Engine::World::Get().objects())
            if (!go->destroyed())
                if (auto* s = go->GetComponent<TrackSegment>()) out.push_back(s);
        return out;
    }

    struct Made {
        std::string templateName;
        double startZ, endZ;
    };
    TestSupport::TempHome home;
    TrackSegmentCreator* creator = nullptr;
    TrackMeshCreator* meshCreator = nullptr;
    std::vector<Made> made;
};

TEST_F(TrackSegmentCreatorTest, SegmentsShareBoundariesAndTheLastMayBeASingleSampleWithNoFaces) {
    const int m = 4;
    // Segments start at samples 0, 4 and 8. Neighbours share their boundary sample so the road has
    // no gap, and the last one starts on the final sample with nothing after it.
    Schedule(1 + 2 * m, m, 90.0f); // n = 9
    EXPECT_EQ(creator->ActionTimelineObj().Count(), 3u);
    // One call runs at most one timeline entry, so the loop repeats until none is left; 1000 s is
    // past every due time.
    while (creator->ActionTimelineObj().TryInvokeNext(1000.0f)) {}
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].startZ, 0);
    EXPECT_EQ(made[0].endZ, 4);
    EXPECT_EQ(made[1].startZ, 4);
    EXPECT_EQ(made[1].endZ, 8);
    EXPECT_EQ(made[2].startZ, 8);
    EXPECT_EQ(made[2].endZ, 8);
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 3u);
    const Engine::Mesh& last = *segments[2]->mf->mesh;
    EXPECT_EQ(last.vertexCount(), 2);
    EXPECT_TRUE(last.triangles().empty());
    EXPECT_EQ(segments[0]->mf->mesh->triangles().size(), 4u * 2 * 3);
    // Each segment sits at its first sample; its mesh is local to it.
    EXPECT_EQ(segments[1]->CoordsGoComponent()->PosInCoords(), Vector3d(0, 0, 4));
    EXPECT_EQ(segments[1]->transform().position().z, 4.0f);
}

TEST_F(TrackSegmentCreatorTest, EachSegmentComesDeltaEarlyAndGoesDeltaAfterTheMusicLeftIt) {
    creator->delta_sec = 2.0f;
    Schedule(40, 10, 40.0f); // one sample per second: segments from 0, 10, 20 and 30 s
    EXPECT_FALSE(creator->ActionTimelineObj().TryInvokeNext(-2.01f));
    EXPECT_TRUE(creator->ActionTimelineObj().TryInvokeNext(-2.0f)) << "the first is due 2 s before the start";
    // These frames age the first segment before the second exists, so that their lives end apart.
    // The first is checked 830 and 850 frames after its creation, on either side of its 14 s,
    // which is 840 frames at 60 per second; the second is then 300 frames younger.
    Frames(300);
    EXPECT_FALSE(creator->ActionTimelineObj().TryInvokeNext(7.99f));
    EXPECT_TRUE(creator->ActionTimelineObj().TryInvokeNext(8.0f));
    ASSERT_EQ(Segments().size(), 2u);
    // Each lives 2 + 2 + 10 s from its creation: gone 2 s after the music has left its 10 s.
    Frames(530);
    EXPECT_EQ(Segments().size(), 2u);
    Frames(20);
    EXPECT_EQ(Segments().size(), 1u);
}

TEST_F(TrackSegmentCreatorTest, SegmentsOnTheSameFloatKeyAreMadeInOneCallInScheduledOrder) {
    // Times this close to each other all round to the same key once the lead time is taken off.
    Schedule(3, 1, 1e-7f);
    EXPECT_EQ(creator->ActionTimelineObj().Count(), 1u);
    EXPECT_TRUE(creator->ActionTimelineObj().TryInvokeNext(-15.0f));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].startZ, 0);
    EXPECT_EQ(made[1].startZ, 1);
    EXPECT_EQ(made[2].startZ, 2);
    EXPECT_FALSE(creator->ActionTimelineObj().TryInvokeNext(1e9f));
}

TEST_F(TrackSegmentCreatorTest, AskingTooEarlyChangesNothing) {
    Schedule(21, 10, 20.0f);
    // The first entry is due at -15, half a second later. A refused call must leave the entry in
    // the timeline, or that segment would never be built.
    EXPECT_FALSE(creator->ActionTimelineObj().TryInvokeNext(-15.5f));
    EXPECT_EQ(creator->ActionTimelineObj().Count(), 3u);
    EXPECT_TRUE(made.empty());
}

TEST_F(TrackSegmentCreatorTest, ASwitchOfQualityChangesTheTemplateOnlyForLaterSegments) {
    QualityManager::SetQuality(Prefs::PrefsConstants::prefs_quality_low, 2);
    // The four segments start at about 0, 9.7, 19.4 and 29 s, so with the lead of 15 s they are
    // due at -15, -5.3, 4.4 and 14. The calls at -15, 0 and 10 therefore build one each, and each
    // takes the quality in force at that moment, not at scheduling.
    Schedule(31, 10, 30.0f);
    ASSERT_TRUE(creator->ActionTimelineObj().TryInvokeNext(-15.0f));
    QualityManager::SetQuality(Prefs::PrefsConstants::prefs_quality_minimal, 3);
    ASSERT_TRUE(creator->ActionTimelineObj().TryInvokeNext(0.0f));
    QualityManager::SetQuality("SomethingElse", 0);
    ASSERT_TRUE(creator->ActionTimelineObj().TryInvokeNext(10.0f));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].templateName, "seg_low");
    EXPECT_EQ(made[1].templateName, "seg_minimal");
    EXPECT_EQ(made[2].templateName, "seg_high") << "an unknown quality name takes the high template";
}

TEST_F(TrackSegmentCreatorTest, TryCreateNextWorksOneCallInFourOnAverage) {
    // A fixed seed makes the draws repeatable, so the tolerance cannot fail by chance from run to
    // run.
    Engine::Random::InitState(123);
    Schedule(2001, 1, 1.0f); // 2001 entries, all due by t = 1
    int created = 0;
    // A quarter of 4000 calls is 1000, well below the 2001 entries, so the timeline cannot run dry
    // and distort the count. The standard deviation is about 27, which leaves the margin of 100
    // wide.
    for (int i = 0; i < 4000; ++i) created += creator->TryCreateNext(1.0f) ? 1 : 0;
    EXPECT_NEAR(created, 1000, 100);
}

TEST_F(TrackSegmentCreatorTest, RefusesWhatCannotWork) {
    // With no steps per segment the start of the next one would never move forward along the
    // track.
    creator->maxPointsPerSegment = 0;
    EXPECT_THROW(creator->PreGenerateSegments(Line(5, Vector3d(0, 0, 1)), {}, {}, *meshCreator, 5.0f),
                 std::invalid_argument);
    // Both are replaced so that the test does not depend on which of the two the default quality
    // picks.
    creator->prefab_high = creator->prefab_medium = {"seg_broken"};
    Engine::Log::SetEcho(false);
    Schedule(5, 4, 5.0f);
    EXPECT_THROW(creator->ActionTimelineObj().TryInvokeNext(100.0f), std::runtime_error)
        << "a template without its CoordsTr cannot place the segment";
    Engine::Log::SetEcho(true);
    // The half-built instance must not stay behind in the world after the exception.
    EXPECT_TRUE(Segments().empty());
}

TEST_F(TrackSegmentCreatorTest, CoarserLevelsJoinEveryStepOfRowsAndTheLast) {
    creator->lodRowSteps = {4};
    Schedule(11, 10, 10.0f); // one segment of 11 rows, then a single-row one
    // Only the first entry runs, although both are due, so front() is the 11-row segment.
    ASSERT_TRUE(creator->ActionTimelineObj().TryInvokeNext(100.0f));
    const Engine::Mesh& mesh = *Segments().front()->mf->mesh;
    ASSERT_EQ(mesh.lodCount(), 2);
    // Rows 0, 4, 8 and 10 of a two-point profile: three quads.
    const std::vector<int> expected = {0, 8, 9, 0, 9, 1, 8, 16, 17, 8, 17, 9, 16, 20, 21, 16, 21, 17};
    EXPECT_EQ(mesh.LodTriangles(1), expected);
    EXPECT_EQ(mesh.triangles().size(), 10u * 6) << "the full mesh is as the mesh creator made it";
}

TEST_F(TrackSegmentCreatorTest, EverySegmentAndItsSpectrumObserversGetTheLiveSpectrum) {
    Engine::Templates::Register("seg_reacting", [](Engine::GameObject& root) {
        auto& segment = root.AddComponent<TrackSegment>();
        segment.mf = &root.AddComponent<Engine::MeshFilter>();
        segment.mr = &root.AddComponent<Engine::MeshRenderer>();
        segment.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
        segment.spectrumColorReaction = &root.AddComponent<Korvane::Effects::SpectrumColorReaction>();
        // The segment has no pointer to this second reaction, so it can get the spectrum only
        // through a search of the children.
        auto& child = Engine::GameObject::Create("glint");
        child.transform().SetParent(&root.transform(), false);
        child.AddComponent<Korvane::Effects::SpectrumColorReaction>();
    });
    auto& flow = Engine::GameObject::Create("SpectrumFlow").AddComponent<SoundUtils::SpectrumFlow>();
    creator->spectrumFlow = &flow;
    creator->prefab_high = creator->prefab_medium = {"seg_reacting"};
    Schedule(5, 4, 5.0f);
    ASSERT_TRUE(creator->ActionTimelineObj().TryInvokeNext(100.0f));
    TrackSegment& segment = *Segments().front();
    EXPECT_EQ(segment.SpectrumFlowComponent(), &flow);
    std::vector<Korvane::Effects::SpectrumColorReaction*> reactions;
    segment.gameObject().GetComponentsInChildren(reactions, true);
    ASSERT_EQ(reactions.size(), 2u);
    for (auto* r : reactions) EXPECT_EQ(r->SpectrumFlowMonoBeh().get(), &flow);
    // Lets the components start, since a start that looked up its own source could overwrite the
    // one assigned at creation.
    Frames(1);
    EXPECT_EQ(segment.spectrumColorReaction->SpectrumFlowMonoBeh().get(), &flow) << "kept when the segment starts";
}

} // namespace
