/*
 * Tests the colour editor on the car screen: a colour chosen by slider or directly must be saved
 * under the name of the car on the podium and leave other cars and parts as they were. SetUp waits
 * until that car's colour setter is initialized, and a test that changes the car has to wait
 * again. Saved values are compared as RRGGBBAA text read back from the file.
 */
#include "Effects/CarColorSetter.h"
#include "Characters/SplineRacer.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/CharactersGallery.h"
#include "UI/ColoredPartLabel.h"
#include "UI/MenuFixture.h"
#include "UI/SelectCharacterUI.h"
#include "UI/SelectColorUI.h"
#include "UIUtils/ColorPickerSimple.h"
#include "Engine/Math/ColorUtility.h"
#include "Engine/UI/Slider.h"

using namespace Korvane;
using PlayerInfo::PlayerStorage;

namespace {

// The colour editor on the car screen, with the car on the podium ready.
class ColorEditor : public TestSupport::MenuFixture {
protected:
    UI::SelectColorUI* editor = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        editor = Module()->characterScreen->gameObject().GetComponent<UI::SelectColorUI>();
        ASSERT_NE(editor, nullptr);
        // Setter() can be null while there is no car yet, so it is tested first; after 120 frames
        // the wait fails.
        ASSERT_TRUE(RunUntil([] { return Setter() && Setter()->IsInitialized(); }, 120));
        Frames(2);
    }
    static UI::CharactersGallery& Cars() { return *Module()->selectCharacterUI->CharacterGallery(); }
    // Looked up anew on each call, because changing the car changes the current model. Null when
    // there is no car, no model or no setter on it.
    static Effects::CarColorSetter* Setter() {
        auto* model = Cars().Current() ? Cars().Current()->Character_current() : nullptr;
        return model ? model->GetComponent<Effects::CarColorSetter>() : nullptr;
    }
    // Forgets the record in memory, so changes that were not saved are lost and a reference into
    // the old record must not be used afterwards. "(none)" can't be mistaken for a colour.
    static std::string SavedColour(const std::string& key) {
        PlayerStorage::Forget(); // read back from the file
        const std::string* v = PlayerStorage::CurrData().charactersInfo.TryGetValue(key);
        return v ? *v : "(none)";
    }
    static void Move(Engine::Ref<Engine::Slider> slider, float step) { slider->SetValue(step); }
};

TEST_F(ColorEditor, ChangingOnlyTheBodyStoresTheWheelsAsTheyAreNotAsNothing) {
    editor->ShowLabels();
    editor->ShowPickerForBody();
    Frames(10);
    // The expected colours fit fifteen steps to a full turn of hue: 15 comes round to red, and 5,
    // a third of the turn, is green.
    Move(editor->bodyColorPicker->HueSlider, 15);
    Move(editor->bodyColorPicker->ValueSlider, 15);
    EXPECT_EQ(SavedColour("Default_bodyColor"), "FF0000FF");
    EXPECT_EQ(SavedColour("Default_diskColor"), "B3DBF2FF"); // the template's disks, not 00000000
    EXPECT_EQ(Engine::ColorUtility::ToHtmlStringRGBA(*Setter()->BodyColor()), "FF0000FF");
}

TEST_F(ColorEditor, ALoadedRedStaysRedWhenTheWheelsChangeNext) {
    // Saved to the file before the car is loaded again, so the red comes from the record and not
    // from a picker.
    PlayerStorage::CurrData().charactersInfo["Default_bodyColor"] = "FF0000FF";
    PlayerStorage::SaveLocal();
    Cars().MoveTo(0); // the car again, with its saved colours
    ASSERT_TRUE(RunUntil([] { return Setter() && Setter()->IsInitialized(); }, 120));
    Frames(2);
    editor->ShowPickerForDisks();
    Move(editor->diskColorPicker->HueSlider, 5);
    Move(editor->diskColorPicker->ValueSlider, 15);
    EXPECT_EQ(SavedColour("Default_bodyColor"), "FF0000FF"); // used to become FFFFFFFF
    EXPECT_EQ(SavedColour("Default_diskColor"), "00FF00FF");
}

TEST_F(ColorEditor, AnotherCarNeverTakesTheLastCarsColours) {
    editor->PickBodyColor({0, 0, 1, 1});
    // The first car was given blue just before; anything carried over would show up under the
    // Razor keys below.
    Cars().MoveNext();
    ASSERT_TRUE(RunUntil([] { return Setter() && Setter()->IsInitialized(); }, 120));
    Frames(2);
    editor->PickBodyColor({0, 1, 0, 1});
    EXPECT_EQ(SavedColour("Default_bodyColor"), "0000FFFF");
    EXPECT_EQ(SavedColour("Razor_bodyColor"), "00FF00FF");
    // No wheel colour was chosen for this car, so the saved one has to equal what its own setter
    // shows.
    EXPECT_EQ(SavedColour("Razor_diskColor"),
              Engine::ColorUtility::ToHtmlStringRGBA(*Setter()->DiskColor())); // its own wheels
    EXPECT_EQ(editor->IsShown(), false);
}

TEST_F(ColorEditor, TheLabelsPointAtTheBodyAndAWheel) {
    editor->ShowLabels();
    Frames(30);
    EXPECT_EQ(editor->bodyLabel->ArrowTarget.get(), &Setter()->Bodies.front()->transform());
    EXPECT_EQ(editor->disksLabel->ArrowTarget.get(), &Setter()->Disks.front()->transform());
    const glm::vec3 d = Setter()->Disks.front()->transform().position();
    // The square root of 3 is the length of an offset such as (1, 1, 1). Only the distance from
    // the wheel is checked, not the direction.
    EXPECT_NEAR(glm::distance(editor->disksAnchorTarget->position(), d), std::sqrt(3.0f), 1e-3f);
    editor->ToggleLabels();
    EXPECT_FALSE(editor->IsShown());
}

} // namespace
