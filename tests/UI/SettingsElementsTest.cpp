/*
 * Checks the settings elements against the stored preferences, and the panel that shows them.
 * Lists and switches go through one table of cases: a value is stored, the element starts, and
 * both the widget and the file are compared. Numbers go through steppers, where the limits, the
 * labels and the immediate effect on rendering or sound matter. In these tests the widget has to
 * be linked and the preference stored before the first frame, because that is when the element
 * starts and reads them. The panel tests follow its fade in and out over many frames.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Stepper.h"
#include "Engine/UI/Toggle.h"
#include "Managers/QualityManager.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"
#include "UI/SettingsListElements.h"
#include "UI/SettingsStepElements.h"
#include "UI/SettingsSwitchElements.h"
#include "SoundUtils/AudioPlayer.h"
#include "UI/SettingsUI.h"

#include <functional>
#include <variant>

using Engine::PlayerPrefs;

namespace {

using Stored = std::variant<std::monostate, int, float, std::string>; // monostate: no entry

// One row of the table: what is stored beforehand, what the element then shows, and what the file
// must hold afterwards. The variant's type matters as much as its value, since an int under a key
// that expects text is a case of its own.
struct ElementCase {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    std::string name;
    std::string key;
    Stored stored;
    int shownIndex; // list index, or 1/0 for a switch
    Stored written;
    // Chooses the widget: a Dropdown for true, a Toggle for false. It has to agree with the
    // element that AddElement makes for the key.
    bool list;
};

// Stores the value under its own type. With monostate no branch is taken and nothing is written,
// which is how the missing cases leave their key absent.
void Put(const std::string& key, const Stored& value) {
    if (auto* i = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
    else if (auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

// Maps a preference key to its element. A key that is not listed falls through to VibrationUI, so
// a new element needs its own line before the last return, or its cases would test the wrong one.
Korvane::UI::SettingsElemUI& AddElement(Engine::GameObject& go, const std::string& key) {
    using namespace Korvane::UI;
    if (key == "QualityCurrent") return go.AddComponent<QualityUI>();
    if (key == "BloomCurrent") return go.AddComponent<BloomUI>();
    if (key == "VsyncCurrent") return go.AddComponent<VsyncUI>();
    if (key == "ShakeCurrent") return go.AddComponent<CameraShakeUI>();
    if (key == "ControlCurrent") return go.AddComponent<Korvane::UI::ControlUI>();
    if (key == "Language") return go.AddComponent<LanguageUI>();
    if (key == "BlurOn") return go.AddComponent<BlurUI>();
    if (key == "SnowOn") return go.AddComponent<SnowUI>();
    if (key == "SoundFXOn") return go.AddComponent<SoundEffectsUI>();
    return go.AddComponent<VibrationUI>();
}

class SettingsElement : public TestSupport::WorldFixture, public ::testing::WithParamInterface<ElementCase> {
protected:
    TestSupport::TempHome home;
    void SetUp() override {
        WorldFixture::SetUp();
        // The manager is reached through static calls and does not belong to the world, so it is
        // set up afresh for each case.
        Korvane::Managers::QualityManager::Reinitialise();
    }
    void TearDown() override {
        Engine::Localization::SetLanguage("English"); // the language element switches it
        WorldFixture::TearDown();
    }
};

// Each element shows what is stored, or its default for what is missing, unknown or of another
// type, and the value it shows is in the file as soon as it has started.
TEST_P(SettingsElement, ShowsTheStoredValueAndWritesItBackAtOnce) {
    const ElementCase& c = GetParam();
    Put(c.key, c.stored);
    // Saving and reading back sends the value through the file, so the element meets it as it
    // would after a restart, type included.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    auto& go = Engine::GameObject::Create("Element");
    Engine::Dropdown* dropdown = nullptr;
    Engine::Toggle* toggle = nullptr;
    if (c.list) dropdown = &go.AddComponent<Engine::Dropdown>();
    else toggle = &go.AddComponent<Engine::Toggle>();
    auto& element = AddElement(go, c.key);
    if (auto* list = dynamic_cast<Korvane::UI::SettingsListElemUI*>(&element)) {
        list->dropdown = dropdown;
        // The dropdown needs as many options as the element has entries before it starts. Only the
        // index is compared, so the captions can be anything.
        dropdown->options = std::vector<std::string>(list->Entries().size(), "x");
    } else {
        dynamic_cast<Korvane::UI::SettingsSwitchElemUI&>(element).toggle = toggle;
    }
    // The element starts in this frame: it reads the preference, sets the widget and writes the
    // shown value back.
    Frames(1);
    // Exactly one of the two widgets exists; a toggle is compared as 1 or 0.
    EXPECT_EQ(dropdown ? dropdown->value() : int(toggle->isOn()), c.shownIndex);
    PlayerPrefs::Reload(); // what the file holds
    // The fallbacks here and below are values that no row expects, so an entry that was never
    // written fails the comparison.
    if (auto* s = std::get_if<std::string>(&c.written)) {
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "<none>"), *s);
    }
    if (auto* i = std::get_if<int>(&c.written)) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), *i);
    }
}

// Missing and unknown values need not end alike: quality shows Medium, index 1, when nothing is
// stored, but High, index 0, for an unknown word. A value of another type counts as missing, so
// the int 3 under QualityCurrent gives Medium again. Switches take only 0 and 1; with 7 or -4 they
// fall back to their default, off for the sound effects and on for vibration.
const ElementCase kElementCases[] = {
    {"QualityMissing", "QualityCurrent", {}, 1, std::string("QualityMedium"), true},
    {"QualityLow", "QualityCurrent", std::string("QualityLow"), 2, std::string("QualityLow"), true},
    {"QualityGarbage", "QualityCurrent", std::string("Ultra"), 0, std::string("QualityHigh"), true},
    {"QualityOfAnotherType", "QualityCurrent", 3, 1, std::string("QualityMedium"), true},
    {"BloomMissing", "BloomCurrent", {}, 0, std::string("BloomHigh"), true},
    {"BloomLow", "BloomCurrent", std::string("BloomLow"), 1, std::string("BloomLow"), true},
    {"VsyncMissing", "VsyncCurrent", {}, 0, std::string("VsyncEvery"), true},
    {"VsyncSecond", "VsyncCurrent", std::string("VsyncSecond"), 1, std::string("VsyncSecond"), true},
    {"ShakeMissing", "ShakeCurrent", {}, 1, std::string("ShakeHigh"), true},
    {"ShakeGarbage", "ShakeCurrent", std::string("Earthquake"), 1, std::string("ShakeHigh"), true},
    {"ShakeLow", "ShakeCurrent", std::string("ShakeLow"), 3, std::string("ShakeLow"), true},
    {"ControlMissing", "ControlCurrent", {}, 1, std::string("ControlTaps"), true},
    {"ControlTilt", "ControlCurrent", std::string("ControlTilt"), 0, std::string("ControlTilt"), true},
    {"ControlGarbage", "ControlCurrent", std::string("Telepathy"), 1, std::string("ControlTaps"), true},
    {"LanguageMissing", "Language", {}, 0, std::string("English"), true},
    {"LanguageRussian", "Language", std::string("Russian"), 1, std::string("Russian"), true},
    {"LanguageGarbage", "Language", std::string("Klingon"), 0, std::string("English"), true}, // the one in use
    {"BlurMissing", "BlurOn", {}, 0, 0, false},
    {"SnowMissing", "SnowOn", {}, 0, 0, false},
    {"SnowOn", "SnowOn", 1, 1, 1, false},
    {"SoundFXMissing", "SoundFXOn", {}, 0, 0, false},
    {"SoundFXOutOfRange", "SoundFXOn", 7, 0, 0, false},
    {"VibrationMissing", "VibrationOn", {}, 1, 1, false},
    {"VibrationOff", "VibrationOn", 0, 0, 0, false},
    {"VibrationOutOfRange", "VibrationOn", -4, 1, 1, false},
    {"VibrationOfAnotherType", "VibrationOn", std::string("yes"), 1, 1, false},
};

// The row's name ends the test's name, as in
// Table/SettingsElement.ShowsTheStoredValueAndWritesItBackAtOnce/QualityLow, so a single row can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Table, SettingsElement, ::testing::ValuesIn(kElementCases),
                         [](const auto& info) { return info.param.name; });

class SettingsSteps : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;

    // Makes a stepper and its element, hands the stepper back through the reference and runs the
    // frame in which the element starts. A preference the test depends on must be stored before
    // this call, and step is set before the frame too.
    template <class Element>
    static Element& Add(Engine::Stepper*& stepper, float step) {
        auto& go = Engine::GameObject::Create("Steps");
        stepper = &go.AddComponent<Engine::Stepper>();
        auto& element = go.AddComponent<Element>();
        element.stepper = stepper;
        element.step = step;
        Frames(1);
        return element;
    }
};

// The labels with words or a decimal separator are written again when the language changes.
TEST_F(SettingsSteps, LabelsFollowTheLanguage) {
    // Puts the language back when the test's scope ends, however it ends, because the language is
    // static and would change the labels later tests expect.
    struct English {
        ~English() { Engine::Localization::SetLanguage("English"); }
    } restore;
    PlayerPrefs::SetFloat("CameraDistance", 2.5f);
    Engine::Stepper* distance = nullptr;
    Engine::Stepper* offset = nullptr;
    Add<Korvane::UI::CameraDistanceUI>(distance, 0.25f);
    Add<Korvane::UI::AvOffsetUI>(offset, 5.0f);
    EXPECT_EQ(distance->text, "2.5");
    EXPECT_EQ(offset->text, "0 ms");
    Engine::Localization::SetLanguage("Russian");
    // The labels are compared one frame after the switch, not straight after it.
    Frames(1);
    EXPECT_EQ(distance->text, "2,5");
    EXPECT_EQ(offset->text, "0 мс");
    Engine::Localization::SetLanguage("English");
    Frames(1);
    EXPECT_EQ(distance->text, "2.5");
}

TEST_F(SettingsSteps, CameraDistanceStaysWithinOneToThreeAndShowsOneDecimal) {
    PlayerPrefs::SetFloat("CameraDistance", 2.6f);
    Engine::Stepper* stepper = nullptr;
    auto& distance = Add<Korvane::UI::CameraDistanceUI>(stepper, 0.25f);
    EXPECT_EQ(stepper->text, "2.6");
    // Five steps of 0.25 would take 2.6 to 3.85; the value stops at 3.0 on the way and later steps
    // leave it there.
    for (int i = 0; i < 5; ++i) stepper->Step(+1);
    EXPECT_FLOAT_EQ(distance.Value(), 3.0f);
    EXPECT_EQ(stepper->text, "3.0");
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CameraDistance"), 3.0f);
    // SetValue keeps the same limits as the steps, so -10 becomes 1.0.
    distance.SetValue(-10.0f);
    EXPECT_EQ(stepper->text, "1.0");
    // Midpoints go to the even tenth.
    EXPECT_EQ(Korvane::UI::CameraDistanceUI::Label(1.25f), "1.2");
    // Both 1.25 and 1.75 are exact in binary, so they are true midpoints: 12.5 tenths go down to
    // 12 and 17.5 go up to 18.
    EXPECT_EQ(Korvane::UI::CameraDistanceUI::Label(1.75f), "1.8");
}

TEST_F(SettingsSteps, ResolutionScaleStopsAtTwentyPercentAndRendersTheSceneAtItsShare) {
    PlayerPrefs::SetFloat("ResolutionScaling", 0.4f);
    Engine::Stepper* stepper = nullptr;
    auto& scale = Add<Korvane::UI::ResolutionScalingUI>(stepper, 0.1f);
    EXPECT_EQ(stepper->text, "40%");
    // Two steps bring 40% to 20%, and the other two change nothing.
    for (int i = 0; i < 4; ++i) stepper->Step(-1);
    EXPECT_FLOAT_EQ(scale.Value(), 0.2f);
    EXPECT_EQ(stepper->text, "20%");
    // Compared with no frame in between, so the element must pass the new scale on within the step
    // itself.
    EXPECT_FLOAT_EQ(Engine::RenderPipeline::renderScale, 0.2f);
    scale.SetValue(5.0f);
    EXPECT_EQ(stepper->text, "100%");
    // This also leaves the shared render scale at full size for the tests that follow.
    EXPECT_FLOAT_EQ(Engine::RenderPipeline::renderScale, 1.0f);
}

// The expected numbers fit 250 divided by the density, held between 0.2 and 1: 250/500 is 0.5,
// 250/96 is about 2.6 and becomes 1, 250/4000 is about 0.06 and becomes 0.2. A density of 0 must
// give full scale instead of a division by zero.
TEST(ResolutionScaling, TheDefaultFollowsTheScreensDensity) {
    using Korvane::UI::ResolutionScalingUI;
    EXPECT_FLOAT_EQ(ResolutionScalingUI::DefaultScale(500.0f), 0.5f);
    EXPECT_EQ(ResolutionScalingUI::Label(ResolutionScalingUI::DefaultScale(500.0f)), "50%");
    EXPECT_FLOAT_EQ(ResolutionScalingUI::DefaultScale(96.0f), 1.0f);
    EXPECT_FLOAT_EQ(ResolutionScalingUI::DefaultScale(4000.0f), 0.2f);
    EXPECT_FLOAT_EQ(ResolutionScalingUI::DefaultScale(0.0f), 1.0f); // no density known
}

// Comparisons with NaN are false, so a plain std::clamp would hand it back unchanged. It has to be
// caught separately to end at the default of 1.0.
TEST_F(SettingsSteps, AStoredNumberThatIsNoNumberReadsAsTheDefault) {
    PlayerPrefs::SetFloat("CameraDistance", std::numeric_limits<float>::quiet_NaN());
    Engine::Stepper* stepper = nullptr;
    Add<Korvane::UI::CameraDistanceUI>(stepper, 0.25f);
    EXPECT_EQ(stepper->text, "1.0");
}

// Uses no world fixture, so it resets the world itself before and after. The last reset comes
// while the temporary home still exists.
TEST(SettingsVsync, EverySecondRefreshSetsTheSwapCountToTwo) {
    TestSupport::TempHome home;
    Engine::World::Get().Reset();
    auto& go = Engine::GameObject::Create("Vsync");
    auto& dropdown = go.AddComponent<Engine::Dropdown>();
    dropdown.options = {"Every", "Second"};
    go.AddComponent<Korvane::UI::VsyncUI>().dropdown = &dropdown;
    Engine::World::Get().Frame(1.0 / 60);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 1);
    // The swap count and the stored preference both change within the step, with no frame run in
    // between.
    dropdown.Step(+1);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("VsyncCurrent"), "VsyncSecond");
    dropdown.Step(-1);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 1);
    Engine::World::Get().Reset();
}

// SettingsUI sits on the root and the faded group on a child. The panel can therefore be
// deactivated while the component that has to show it again stays active.
class SettingsPanel : public TestSupport::WorldFixture {
protected:
    Korvane::UI::SettingsUI* settings = nullptr;
    Engine::CanvasGroup* group = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        auto& root = Engine::GameObject::Create("Settings");
        auto& panel = Engine::GameObject::Create("Panel");
        panel.transform().SetParent(&root.transform(), false);
        group = &panel.AddComponent<Engine::CanvasGroup>();
        settings = &root.AddComponent<Korvane::UI::SettingsUI>();
        settings->group = group;
        settings->lerpSpeed = 8.0f;
        Frames(1);
    }
};

TEST_F(SettingsPanel, HidingFadesOutAndDeactivatesBelowTheThreshold) {
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    settings->ShowMenu();
    Frames(60);
    EXPECT_GT(group->alpha, 0.99f);
    settings->HideMenu();
    // Three frames into the fade the panel must still be active and above the threshold, which
    // shows that hiding is gradual and not a cut.
    Frames(3);
    EXPECT_TRUE(group->gameObject().activeSelf());
    EXPECT_GT(group->alpha, 0.015f);
    // The number of frames is left open, up to 120. The alpha keeps its last value once the panel
    // is off, so it can still be compared with 0.015 afterwards.
    ASSERT_TRUE(RunUntil([&] { return !group->gameObject().activeSelf(); }, 120));
    EXPECT_LT(group->alpha, 0.015f);
    // A hidden panel has no state at all, and the next toggle relies on that to show it.
    EXPECT_EQ(settings->menuStateMachine->State(), nullptr);
}

TEST_F(SettingsPanel, TogglingDuringTheFadeOutShowsItAgain) {
    settings->ToggleMenu(); // no state: show
    Frames(60);
    settings->ToggleMenu(); // shown: hide
    Frames(5);
    // The test compares with the alpha reached here instead of a fixed number, so it does not
    // depend on the exact speed of the fade.
    const float fading = group->alpha;
    EXPECT_LT(fading, 0.99f);
    // The panel is still active and partly visible at this point, so the toggle has to go by the
    // state the panel is heading for, not by what can be seen.
    settings->ToggleMenu(); // fading out: show again
    Frames(5);
    EXPECT_GT(group->alpha, fading);
    EXPECT_TRUE(settings->IsShown());
    Frames(60);
    EXPECT_GT(group->alpha, 0.99f);
    EXPECT_TRUE(group->gameObject().activeSelf());
}

} // namespace

namespace {

TEST_F(SettingsSteps, VolumesAndTheOffsetStayInRangeAndActAtOnce) {
    Engine::Stepper* stepper = nullptr;
    PlayerPrefs::SetFloat("MusicVolume", 7.0f); // out of range: the default
    auto& music = Add<Korvane::UI::MusicVolumeUI>(stepper, 0.1f);
    EXPECT_EQ(stepper->text, "100%");
    // Three steps of 0.1 from 1.0 give 0.7 only nearly, as 0.1 is not exact in binary, so the
    // value is compared with a tolerance.
    for (int i = 0; i < 3; ++i) stepper->Step(-1);
    EXPECT_EQ(stepper->text, "70%");
    EXPECT_NEAR(music.Value(), 0.7f, 1e-5);
    // Twelve more steps would reach -0.5; the volume stops at 0 instead.
    for (int i = 0; i < 12; ++i) stepper->Step(-1);
    EXPECT_EQ(stepper->text, "0%");

    // The offset is stored as an int although the stepper works in floats. 9000 lies outside the
    // range and is replaced by 0, not cut to the nearest limit.
    PlayerPrefs::SetInt("AudioVisualOffsetMs", 9000); // out of range: the default
    Engine::Stepper* offsetStepper = nullptr;
    auto& offset = Add<Korvane::UI::AvOffsetUI>(offsetStepper, 5.0f);
    EXPECT_EQ(offsetStepper->text, "0 ms");
    offsetStepper->Step(+1);
    EXPECT_EQ(offsetStepper->text, "+5 ms");
    // The label counts in milliseconds and the player's clock in seconds, so +5 ms arrives as
    // 0.005.
    EXPECT_DOUBLE_EQ(SoundUtils::AudioPlayer::ClockOffset(), 0.005);
    // A value set while running is cut to the limit, unlike one read from the file: -1000 becomes
    // -300 and is stored so.
    offset.SetValue(-1000.0f);
    EXPECT_EQ(offsetStepper->text, "-300 ms");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("AudioVisualOffsetMs"), -300);
    // The clock offset is static in AudioPlayer, so it is put back to 0 for later tests.
    offset.SetValue(0.0f);
}

} // namespace

namespace {

// An unplugged card shows as the default but stays the player's choice; the default is stored as
// the empty name.
TEST_F(SettingsSteps, AMissingSoundCardShowsAsTheDefaultAndStaysChosen) {
    // Both rounds show the first entry, yet each must leave its own text in the file. This element
    // therefore differs from the lists in the table, which write back what they show: doing that
    // here would lose the player's card.
    for (const char* stored : {"A card that was unplugged", ""}) {
        PlayerPrefs::SetString("AudioDevice", stored);
        PlayerPrefs::Save();
        auto& go = Engine::GameObject::Create("Device");
        auto& dropdown = go.AddComponent<Engine::Dropdown>();
        auto& element = go.AddComponent<Korvane::UI::AudioDeviceUI>();
        // The captions are built from the element's own entries and set before the frame, so the
        // dropdown is filled when the element picks its index.
        dropdown.options = Korvane::UI::AudioDeviceUI::Captions(element.Entries());
        element.dropdown = &dropdown;
        Frames(1);
        EXPECT_EQ(dropdown.value(), 0) << stored;
        EXPECT_EQ(dropdown.options.front(), "System default");
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetString("AudioDevice", "<none>"), stored);
    }
}

} // namespace
