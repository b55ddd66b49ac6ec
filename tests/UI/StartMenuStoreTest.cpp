/*
 * Plays through buying, selecting and remembering cars and levels with the keyboard, then checks
 * the focus, the buttons, the player's save and the stored preferences. The small helpers look up
 * the live menu on each call, so they hold no state between steps. Persistence is checked by
 * dropping or reloading the data in memory before it is read again. A derived fixture plants a
 * stored index before the menu starts, to test how the gallery opens with it.
 */
#include "Characters/SplineCar.h"
#include "Constants/CommonConstants.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/EventSystem.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/CharactersGallery.h"
#include "UI/LevelsGallery.h"
#include "UI/MenuFixture.h"
#include "UI/SelectCharacterUI.h"
#include "UI/SelectLevelUI.h"

using namespace Korvane;
using Constants::CommonConstants;
using Engine::KeyCode;
using PlayerInfo::PlayerStorage;

namespace {

class StartMenuStore : public TestSupport::MenuFixture {
protected:
    // Dereferences the module and the gallery unchecked, so it may be called only while the
    // fixture's menu is up.
    static UI::CharactersGallery& Cars() { return *Module()->selectCharacterUI->CharacterGallery(); }
    // Gives an empty string when nothing has the focus, so a lost focus fails a comparison instead
    // of crashing.
    static std::string Focused() {
        auto* go = Engine::EventSystem::Get().currentSelectedGameObject();
        return go ? go->name() : "";
    }
    // Looks the button up by name under the character screen and asks for its state in the whole
    // hierarchy: a hidden parent hides it too. A missing screen or name counts as not shown.
    static bool Shown(const char* name) {
        auto* screen = Module()->characterScreen.get();
        auto* button = screen ? screen->gameObject().transform().Find(name) : nullptr;
        return button && button->gameObject().activeInHierarchy();
    }
    // Skips children already marked as destroyed and those without a racer component, so a car on
    // its way out or a piece of scenery does not count.
    static int CarsOnThePodium() {
        int n = 0;
        for (auto* child : Cars().podium->children())
            n += !child->gameObject().destroyed() && child->gameObject().GetComponent<Characters::SplineRacer>() ? 1 : 0;
        return n;
    }
};

// The walk a new player with 5000 coins makes with the keyboard alone.
TEST_F(StartMenuStore, RightEnterBuysTheSecondCarEnterSelectsItAndEnterThriceStartsTheLevel) {
    PlayerStorage::CurrData().coins = 5000;
    // Saved as well, so that the balance in memory and the stored one agree before the purchase.
    PlayerStorage::SaveLocal();
    EXPECT_EQ(Focused(), "Select"); // car 0 is every player's
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Cars().CurrentIndex(), 1);
    EXPECT_EQ(Focused(), "Buy");
    Press(KeyCode::Return);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 5000 - Cars().Current()->PriceItemObj().cost);
    EXPECT_EQ(Focused(), "Select"); // after a purchase the focus moves on to Select
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "LevelsScreen");
    EXPECT_EQ(Focused(), "Select");
    // The first Enter picks the level, the second the track.
    Press(KeyCode::Return);
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    EXPECT_EQ(Focused(), "Standard");
    Press(KeyCode::Return);
    ASSERT_TRUE(RunUntil([] { return LevelLogic() && !LevelLogic()->GameMode().empty(); }, 600));
    EXPECT_EQ(LevelLogic()->GameMode(), CommonConstants::levelArgs_mode_standard);
    EXPECT_EQ(LevelLogic()->Character()->gameObject().GetComponent<Characters::SplineCar>()->Codename, "Razor");

    // Drops the data in memory, so the balance and the unlocked cars below have to come from the
    // save. The balance also pins the price: 5000 - 1200 = 3800.
    PlayerStorage::Forget();
    EXPECT_EQ(PlayerStorage::CurrData().coins, 3800);
    const auto& cars = PlayerStorage::CurrData().unlockedCharacters;
    EXPECT_NE(std::find(cars.begin(), cars.end(), "Razor"), cars.end());
    Engine::PlayerPrefs::Reload();
    // The default of -1 tells a key that was never written from a stored index 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LastSelectedCharacter", -1), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LastSelectedLevel", -1), 0);
}

TEST_F(StartMenuStore, TooFewCoinsLeavesTheBuyButtonAndTheSaveAsTheyWere) {
    // One coin short of the second car's price of 1200, the closest case that must still be
    // refused.
    PlayerStorage::CurrData().coins = 1199;
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 1199);
    EXPECT_TRUE(Shown("Buy"));
    EXPECT_FALSE(Shown("Select"));
    EXPECT_EQ(Focused(), "Buy");
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen");
}

TEST_F(StartMenuStore, TheGalleryStopsAtItsEndsAndKeepsOneCarOnThePodium) {
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(Cars().CurrentIndex(), 0);
    EXPECT_FALSE(Shown("Previous"));
    // Ten steps from index 0 pass the end of a gallery of up to ten cars; the surplus presses must
    // change nothing.
    for (int i = 0; i < 10; ++i) Press(KeyCode::D);
    EXPECT_EQ(Cars().CurrentIndex(), Cars().Length() - 1);
    EXPECT_FALSE(Shown("Next"));
    EXPECT_TRUE(Shown("Previous"));
    // Taken before MoveNext, so the comparison below can tell that a new car object replaced the
    // old one although the index stayed the same.
    Engine::Ref<Characters::SplineRacer> last(Cars().Current()->Character_current());
    Cars().MoveNext(); // on the last entry: hidden and shown again
    EXPECT_EQ(Cars().CurrentIndex(), Cars().Length() - 1);
    EXPECT_NE(Cars().Current()->Character_current(), last.get());
    Frames(150); // the dissolved ones are gone after their delay
    EXPECT_EQ(CarsOnThePodium(), 1);
}

TEST_F(StartMenuStore, HoldingADirectionRepeats) {
    Engine::Input::SetKey(KeyCode::RightArrow, true);
    Frames(60); // a second: the first step, then repeats after the delay
    Engine::Input::SetKey(KeyCode::RightArrow, false);
    Frames(2);
    // Index 3 takes the first step and at least two repeats; a key that acted only once would stop
    // at 1.
    EXPECT_GE(Cars().CurrentIndex(), 3);
}

TEST_F(StartMenuStore, SelectingALevelIsRememberedEvenWhenThePlayerGoesBack) {
    Press(KeyCode::Return);
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    // Both choices were made on the way in, so going back must not undo them and no level needs to
    // start for them to be stored.
    Press(KeyCode::Escape);
    Press(KeyCode::Escape);
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen");
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LastSelectedLevel", -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LastSelectedCharacter", -1), 0);
}

class StartMenuRemembers : public StartMenuStore {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which brings up the menu that reads this index; set
        // afterwards, it would come too late for the opening car.
        Engine::PlayerPrefs::SetInt("LastSelectedCharacter", 99); // a gallery that has since grown shorter
        StartMenuStore::SetUp();
    }
};

TEST_F(StartMenuRemembers, AStoredIndexPastTheEndOpensOnTheLastCar) {
    EXPECT_EQ(Cars().CurrentIndex(), Cars().Length() - 1);
    EXPECT_EQ(Focused(), "Buy"); // a new player does not own it
}

} // namespace
