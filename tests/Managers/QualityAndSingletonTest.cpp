/*
 * Covers the quality setting and its observers, the lookup of a scene singleton, and a scheduler
 * with its own threads. A chosen quality is stored, applied to the engine and passed on to the
 * disablers, which hide or show their objects. The quality state is static, so the fixture reads
 * it afresh from a temporary home before each test.
 */
#include "Constants/PrefsConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/QualitySettings.h"
#include "Managers/PriorityScheduler.h"
#include "Managers/QualityDisabler.h"
#include "Managers/QualityManager.h"
#include "Managers/SingletonMonoBeh.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <atomic>
#include <future>

using namespace Korvane;
using Korvane::Constants::PrefsConstants;
using Korvane::Managers::QualityManager;

namespace {
struct Solo : Managers::SingletonMonoBeh<Solo> {};

class Quality : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    void SetUp() override {
        WorldFixture::SetUp();
        // Drops the quality left by an earlier test, now that the temporary store is in place.
        QualityManager::Reinitialise();
    }
};

// Counts only the exact message for Solo, so unrelated errors do not disturb the result. Echo is
// off while `f` runs because the errors are expected, and the listener is removed because it
// refers to the local counter.
int CountErrors(const std::function<void()>& f) {
    int errors = 0;
    int id = Engine::Log::AddListener([&](Engine::LogLevel l, const std::string& m) {
        if (l == Engine::LogLevel::Error && m == "An instance of Solo is needed in the scene, but there is none.") ++errors;
    });
    Engine::Log::SetEcho(false);
    f();
    Engine::Log::SetEcho(true);
    Engine::Log::RemoveListener(id);
    return errors;
}
} // namespace

TEST_F(Quality, AnEmptyStoreGivesMediumAndSetQualityStoresAndAppliesIt) {
    EXPECT_EQ(QualityManager::CurrQuality(), "QualityMedium");
    QualityManager::SetQuality(PrefsConstants::prefs_quality_low, 2);
    // Low ends at engine level 1 although 2 was passed, so the second argument is not the engine
    // level itself.
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    Engine::PlayerPrefs::Reload(); // the choice was saved, not only kept in memory
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PrefsConstants::prefs_quality_current), "QualityLow");
}

TEST_F(Quality, DisablersHideOnTheirQualitiesAndComeBackOnOthers) {
    auto make = [](std::vector<std::string> targets) -> Engine::GameObject& {
        // Construction is held open so that the target list is filled in before the component
        // starts.
        Engine::World::Get().BeginConstruction();
        auto& go = Engine::GameObject::Create();
        go.AddComponent<QualityDisabler>().targetQuality = std::move(targets);
        Engine::World::Get().EndConstruction();
        return go;
    };
    auto& lowOnly = make({"QualityLow"});
    auto& lowAndMinimal = make({"QualityMinimal", "QualityLow"});
    auto& highOnly = make({"QualityHigh"});
    // The disablers need one frame to start before the first change can reach them.
    Frames(1);
    QualityManager::SetQuality("QualityLow", 2);
    EXPECT_FALSE(lowOnly.activeSelf());
    EXPECT_FALSE(lowAndMinimal.activeSelf());
    EXPECT_TRUE(highOnly.activeSelf());
    QualityManager::SetQuality("QualityHigh", 0);
    // A hidden object must keep receiving changes, or it could never come back.
    EXPECT_TRUE(lowOnly.activeSelf());
    EXPECT_TRUE(lowAndMinimal.activeSelf());
    EXPECT_FALSE(highOnly.activeSelf());
}

TEST_F(Quality, RemovingAnObserverTwiceFailsTheSecondTime) {
    struct Obs : Managers::IQualityObserver {
        int calls = 0;
        void OnQualityChange() override { ++calls; }
    } obs;
    auto node = QualityManager::AddObserver(&obs);
    QualityManager::UpdateSetters();
    EXPECT_TRUE(QualityManager::RemoveObserver(node));
    EXPECT_FALSE(QualityManager::RemoveObserver(node));
    // An empty handle is refused in the same way as one already removed.
    EXPECT_FALSE(QualityManager::RemoveObserver({}));
    QualityManager::UpdateSetters();
    EXPECT_EQ(obs.calls, 1);
}

using Singleton = TestSupport::WorldFixture;

TEST_F(Singleton, LookupIsLazyStableAndLogsEveryTimeItFindsNothing) {
    // Two failed lookups log two errors. The failure is not remembered, so the instance created
    // afterwards is found.
    EXPECT_EQ(CountErrors([] {
                  EXPECT_EQ(Solo::Instance(), nullptr);
                  EXPECT_EQ(Solo::Instance(), nullptr);
              }),
              2);
    auto& solo = Engine::GameObject::Create().AddComponent<Solo>();
    EXPECT_EQ(CountErrors([&] {
                  EXPECT_EQ(Solo::Instance(), &solo);
                  EXPECT_EQ(Solo::Instance(), &solo);
              }),
              0);
}

TEST(PriorityScheduler, RunsTasksOnItsOwnNamedThreads) {
    auto& s = Managers::PriorityScheduler::Lowest();
    EXPECT_GE(s.MaximumConcurrencyLevel(), 1);
    // Inline execution is refused, so a task cannot end up on the caller's thread.
    EXPECT_FALSE(s.TryExecuteTaskInline([] {}));
    std::promise<std::string> name;
    s.QueueTask([&] { name.set_value(Managers::PriorityScheduler::CurrentThreadName()); });
    // Waits for the worker to run the task, which also guarantees that a thread exists by the last
    // check.
    std::string n = name.get_future().get();
    EXPECT_EQ(n.rfind("PriorityScheduler: ", 0), 0u) << n;
    EXPECT_TRUE(s.HasThreads());
}
