/*
 * Opens the radio choice from the track screen and checks which tracks each source would play. The
 * fixture replaces the catalogue with three made-up tracks in two folders and leaves the focus on
 * the Radio button, so a test can start with Enter. A successful choice closes the panel, moves on
 * to the mode screen and leaves a radio plan in the level args beside the first track. A track
 * chosen on its own leaves no plan, which is how the tests tell the two apart.
 */
#include "Constants/CommonConstants.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Text.h"
#include "Logic/LevelArgs.h"
#include "Logic/RadioPlaylist.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UI/MenuFixture.h"
#include "UI/MenuScreen.h"
#include "UI/RadioChoiceUI.h"

#include <set>

using namespace Korvane;
using Constants::CommonConstants;
using Engine::KeyCode;

namespace {

// The track screen over two folders of tracks, its Radio button focused.
class RadioChoice : public TestSupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        PlayerInfo::PlayerStorage::Forget(); // no save in this home: no favourites
        // The list is flat, four strings to a track, with the path first, the title second and the
        // length in milliseconds last: 185000 is 3 minutes 5 seconds. Twelve strings make three
        // tracks, two under dance and one under quiet.
        SoundUtils::TrackFinder::FindTracks([] {
            return std::vector<std::string>{"/m/dance/1.mp3", "One", "", "185000", "/m/dance/2.mp3", "Two", "", "185000",
                                            "/m/quiet/3.mp3", "Three", "", "185000"};
        });
        Module()->MoveCameraToLocalTracksMenu();
        Frames(3);
        choice = Module()->localTracksScreen->gameObject().GetComponentInChildren<UI::RadioChoiceUI>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use choice
        // without checking it again.
        ASSERT_NE(choice, nullptr);
        Engine::NavigationGroup* nav = Module()->localTracksScreen->navigation.get();
        // The button is looked up by its object's name, so renaming it in the menu breaks this
        // fixture; empty entries in the group are skipped.
        for (auto& item : nav->items)
            if (item && item->gameObject().name() == "Radio") nav->Focus(item.get());
        ASSERT_EQ(Focused(), "Radio");
    }
    static std::string Focused() {
        auto* go = Engine::EventSystem::Get().currentSelectedGameObject();
        return go ? go->name() : "";
    }
    bool ChoiceOpen() const { return choice->gameObject().activeSelf(); }
    // Null means that no radio was chosen. The key is looked for first because its absence is a
    // normal result here, not an error.
    std::shared_ptr<Logic::RadioPlan> ChosenRadio() const {
        const auto& args = ConnectedMenu()->GetLevelArgs();
        if (!args.contains(CommonConstants::levelArgs_radio)) return nullptr;
        return Logic::LevelArg<std::shared_ptr<Logic::RadioPlan>>(args, CommonConstants::levelArgs_radio);
    }
    UI::RadioChoiceUI* choice = nullptr;
};

// The buttons run All, Favourites, Folder, so two steps down reach the folder. Left there, the
// Right key changes the folder instead of the focus, and with two folders the second press comes
// round to dance.
TEST_F(RadioChoice, TheKeysPickAFolderAndTheModeScreenFollowsWithItsRadio) {
    Press(KeyCode::Return);
    ASSERT_TRUE(ChoiceOpen());
    EXPECT_EQ(Focused(), "All");
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Folder");
    EXPECT_EQ(choice->folderLabel->text, "Folder: dance (2 tracks)");
    Press(KeyCode::RightArrow);
    EXPECT_EQ(choice->folderLabel->text, "Folder: quiet (1 track)");
    Press(KeyCode::RightArrow); // round to the first again
    EXPECT_EQ(choice->folderLabel->text, "Folder: dance (2 tracks)");
    Press(KeyCode::Return);
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");

    const auto radio = ChosenRadio();
    ASSERT_NE(radio, nullptr);
    const auto first = Logic::LevelArg<SoundUtils::AudioTrackInfo>(ConnectedMenu()->GetLevelArgs(),
                                                                     CommonConstants::levelArgs_audioTrackInfo);
    // The level args hold the track to start with and Next gives the one after it. The set accepts
    // them in either order, but had Next repeated the first track it would hold one path and the
    // comparison would fail.
    std::set<std::string> played{first.path, radio->playlist.Next()->path};
    EXPECT_EQ(played, (std::set<std::string>{"/m/dance/1.mp3", "/m/dance/2.mp3"})) << "the folder's tracks, the first one first";
    EXPECT_FALSE(radio->trackCount);

    // Back on the track screen, one track chosen the usual way is no radio.
    Press(KeyCode::Escape);
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    // The args held a plan a moment ago, so this also shows that a plain choice removes it.
    Module()->SelectTrack({"/m/quiet/3.mp3", "Three", "", "185000"});
    EXPECT_EQ(ChosenRadio(), nullptr);
}

// The panel must not close on a choice that has nothing to play: it shows a message, the args stay
// without a plan, and Escape then closes the panel alone.
TEST_F(RadioChoice, FavouritesWithNoneSaysSoAndStaysOpenAndEscapeClosesIt) {
    Press(KeyCode::Return);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Favourites");
    Press(KeyCode::Return);
    EXPECT_TRUE(ChoiceOpen());
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    EXPECT_NE(choice->messageLabel->text.find("no favourites"), std::string::npos) << choice->messageLabel->text;
    EXPECT_EQ(ChosenRadio(), nullptr);
    Press(KeyCode::Escape);
    EXPECT_FALSE(ChoiceOpen());
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen") << "Escape closed the choice, not the screen";

    // With a favourite, the same choice plays it.
    PlayerInfo::PlayerStorage::CurrData().favTracks.Add("/m/quiet/3.mp3", "");
    choice->Open();
    choice->Choose(Logic::RadioSource::Kind::Favourites);
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    ASSERT_NE(ChosenRadio(), nullptr);
    EXPECT_EQ(ChosenRadio()->playlist.Size(), 1u);
}

} // namespace
