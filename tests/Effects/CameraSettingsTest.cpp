/*
 * Checks that camera, bloom and anti-aliasing settings follow the quality level, the stored
 * preferences and scene loading. The fixture builds one object carrying a camera and a bloom; the
 * first two tests attach the component under test to it, change a global setting and read the
 * fields back. The last test loads a scene of its own and looks through the cameras that exist
 * afterwards.
 */
#include "Effects/BloomSetter.h"
#include "Effects/CamQualitySetter.h"
#include "Effects/MSAARemover.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Managers/QualityManager.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

namespace {

class CameraSettings : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    // Both pointers borrow components of the object made in SetUp; the fixture never deletes them.
    Engine::Camera* camera = nullptr;
    Engine::Bloom* bloom = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        auto& go = Engine::GameObject::Create("Camera");
        camera = &go.AddComponent<Engine::Camera>();
        bloom = &go.AddComponent<Engine::Bloom>();
        // Starting values that differ from what the tests expect to be written: a downsample of 4
        // or an intensity of 2 can then only come from a setter.
        bloom->downsample = 1;
        bloom->intensity = 0.3f;
    }
};

// Minimal draws straight to the screen with no bloom and a nearer fog; the bloom's chain starts at
// a quarter of the image's size; a camera that keeps its fog keeps it whatever the level.
TEST_F(CameraSettings, QualityLevelsChangeWhatTheCameraDraws) {
    using Korvane::Managers::QualityManager;
    auto& setter = camera->gameObject().AddComponent<Korvane::Effects::CamQualitySetter>();
    setter.bloomEffect = bloom;
    QualityManager::SetQuality("QualityHigh", 0);
    Frames(1);
    EXPECT_EQ(bloom->downsample, 4);
    EXPECT_TRUE(camera->allowHDR);
    EXPECT_TRUE(bloom->enabled());
    const int highIterations = bloom->iterations;
    EXPECT_FLOAT_EQ(camera->drawDistance, 1.0f);

    // No frame runs from here on, so each change has to reach the camera and bloom within the call
    // itself.
    QualityManager::SetQuality("QualityLow", 2);
    EXPECT_LT(bloom->iterations, highIterations);
    EXPECT_LT(camera->drawDistance, 1.0f);

    QualityManager::SetQuality("QualityMinimal", 3);
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::SolidColor); // no sky
    EXPECT_FALSE(camera->allowHDR);
    EXPECT_FALSE(bloom->enabled());
    const float minimalReach = camera->drawDistance;
    EXPECT_LT(minimalReach, 0.75f);

    // Setting the flag alone is not relied on: the handler is called by hand, still at the minimal
    // level, and the full distance returns.
    setter.nearerFog = false;
    setter.OnQualityChange();
    EXPECT_FLOAT_EQ(camera->drawDistance, 1.0f);
    QualityManager::SetQuality("QualityHigh", 0);
    EXPECT_TRUE(bloom->enabled());
    EXPECT_EQ(camera->clearFlags, Engine::CameraClearFlags::Skybox);
}

TEST_F(CameraSettings, BloomStrengthFollowsTheStoredChoiceWhenTheCameraStarts) {
    struct Case {
        const char* stored;
        float intensity;
    };
    // No stored key acts like BloomHigh, while an unknown name leaves the 0.3 untouched. Setters
    // from earlier passes stay on the object, so that last case also shows that they do not write
    // again on later frames.
    for (const Case& c : {Case{nullptr, 2.0f}, Case{"BloomHigh", 2.0f}, Case{"BloomLow", 1.0f}, Case{"BloomHuge", 0.3f}}) {
        if (c.stored) Engine::PlayerPrefs::SetString("BloomCurrent", c.stored);
        else Engine::PlayerPrefs::DeleteKey("BloomCurrent");
        bloom->intensity = 0.3f;
        camera->gameObject().AddComponent<Korvane::Effects::BloomSetter>();
        Frames(1);
        EXPECT_FLOAT_EQ(bloom->intensity, c.intensity) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(CameraSettings, ScenesLoadedWhileTheRemoverIsEnabledLoseMultiSampling) {
    Engine::GameObject::Create("Remover").AddComponent<MSAARemover>();
    Engine::SceneManager::RegisterScene("CameraSettingsScene", [](Engine::Scene&) {
        auto& parent = Engine::GameObject::Create("Rig");
        auto& child = Engine::GameObject::Create("SceneCamera");
        // The camera sits below a root object, so looking at the scene's roots alone would miss
        // it.
        child.transform().SetParent(&parent.transform(), false);
        child.AddComponent<Engine::Camera>().allowMSAA = true;
    });
    Engine::SceneManager::LoadSceneAsync("CameraSettingsScene");
    Frames(3);
    int found = 0;
    for (Engine::Camera* c : Engine::Camera::allCameras())
        if (c->gameObject().name() == "SceneCamera") {
            ++found;
            EXPECT_FALSE(c->allowMSAA);
        }
    // Without this count the test would pass even if the scene never loaded, as the loop would
    // then check nothing.
    EXPECT_EQ(found, 1);
}

} // namespace
