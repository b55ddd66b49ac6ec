/*
 * Runs the menu's track screen over made-up catalogues and checks the rows, focus, paging, search,
 * favourites, shuffle, durations and stars. The fixture feeds the track finder a callback, opens
 * the screen and keeps a pointer to its UI component for the tests. From there tests either press
 * keys or call the component directly, then compare its current list and view, where a null view
 * means the plain catalogue. A derived fixture adds a headless interface for real typing into the
 * search box.
 */
#include "Constants/CommonConstants.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/NavigationGroup.h"
#include "Logic/LevelArgs.h"
#include "PlayerInfo/PlayerStorage.h"
#include "PlayerInfo/TrackRecords.h"
#include "Support/HeadlessGui.h"
#include "UI/MenuFixture.h"
#include "UI/MenuScreen.h"
#include "UI/SelectLocalTrackUI.h"
#include "UI/TrackListElem.h"
#include "UI/TrackListViews.h"
#include "UIUtils/ImageColorSetter.h"
#include "UIUtils/PageView.h"

using namespace Korvane;
using Engine::KeyCode;

namespace {

// The menu's track screen over a catalogue of `count` tracks named "Track 00", "Track 01", ...
class TrackScreen : public TestSupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        PlayerInfo::PlayerStorage::Forget(); // this test's home holds no save: no favourites
        // The catalogue is in place before the screen opens, and the component is looked up only
        // after some frames on that screen. The assertion keeps a missing component from being
        // dereferenced.
        Catalogue(12);
        Module()->MoveCameraToLocalTracksMenu();
        Frames(3);
        ui = Engine::FindObjectOfType<UI::SelectLocalTrackUI>();
        ASSERT_NE(ui, nullptr);
    }
    // Replaces the catalogue. The answer is one flat list with four strings a track: path, title,
    // artist and duration. Only track 3 has a different artist, which gives the searches exactly
    // one hit when the count is above 3. The closing frame lets the screen take over the result.
    static void Catalogue(int count) {
        SoundUtils::TrackFinder::FindTracks([count] {
            std::vector<std::string> answer;
            for (int i = 0; i < count; ++i) {
                // Padded to two digits: 7 becomes "07" and 12 stays "12".
                const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
                answer.insert(answer.end(), {"/m/" + n + ".mp3", "Track " + n, i == 3 ? "Beyoncé" : "Band", "185000"});
            }
            return answer;
        });
        Frames(1);
    }
    // Prefers the title of a focused row, falls back to the name of another focused object, and is
    // empty without a focus.
    static std::string FocusedTitle() {
        auto* go = Engine::EventSystem::Get().currentSelectedGameObject();
        auto* row = go ? go->GetComponent<UI::TrackListElem>() : nullptr;
        return row ? row->Data().title : (go ? go->name() : "");
    }
    UI::SelectLocalTrackUI* ui = nullptr;
};

TEST_F(TrackScreen, OpensOnTheFirstRowAndEnterPicksTheFocusedTrack) {
    EXPECT_EQ(FocusedTitle(), "Track 00");
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(FocusedTitle(), "Track 02");
    Press(KeyCode::PageDown);
    const int rows = ui->pageView->PageItemsCount();
    // PageDown moves the focus by one page and keeps its place on it. With five rows, Track 02
    // leads to 5 + 2, so "Track 07"; with eight it would be "Track 10", without the zero. The sum
    // must stay below the 12 tracks.
    EXPECT_EQ(FocusedTitle(), "Track " + std::string(rows + 2 < 10 ? "0" : "") + std::to_string(rows + 2));
    Press(KeyCode::PageUp);
    EXPECT_EQ(FocusedTitle(), "Track 02");
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    const auto args = ConnectedMenu()->GetLevelArgs();
    EXPECT_EQ(Logic::LevelArg<SoundUtils::AudioTrackInfo>(args, Constants::CommonConstants::levelArgs_audioTrackInfo).path,
              "/m/02.mp3");
    Press(KeyCode::Escape);
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    EXPECT_EQ(FocusedTitle(), "Track 00"); // each time it opens
}

TEST_F(TrackScreen, RightMarksTheFocusedRowAsAFavouriteAndTheFavouritesViewShowsIt) {
    Press(KeyCode::DownArrow);
    Press(KeyCode::RightArrow);
    EXPECT_TRUE(PlayerInfo::PlayerStorage::CurrData().favTracks.ContainsKey("/m/01.mp3"));
    PlayerInfo::PlayerStorage::Forget(); // saved at once
    EXPECT_TRUE(PlayerInfo::PlayerStorage::CurrData().favTracks.ContainsKey("/m/01.mp3"));
    // The fixture began without favourites, so the list has to hold just this one.
    ui->FavToggle();
    ASSERT_EQ(ui->currentList.size(), 1u);
    EXPECT_EQ(ui->currentList[0].path, "/m/01.mp3");
}

TEST_F(TrackScreen, ACatalogueThatGrowsKeepsTheViewAndThePage) {
    ui->pageView->MoveNext();
    // Remembered after leaving the first page, since a reset to the start would go unnoticed at
    // index 0.
    const int at = ui->pageView->CurrItemIndex();
    Catalogue(40);
    EXPECT_EQ(ui->currentList.size(), 40u);
    EXPECT_EQ(ui->pageView->CurrItemIndex(), at);
    ui->SearchUpdate("beyonce");
    // The open search must be applied to the new catalogue as well; if it were lost, all 41 tracks
    // would be listed.
    Catalogue(41);
    ASSERT_EQ(ui->currentList.size(), 1u);
    EXPECT_EQ(ui->currentList[0].artist, "Beyoncé");
}

// Reduces a list to its paths in order. They are unique in these catalogues, so comparing them
// compares both content and order.
std::vector<std::string> Paths(const std::vector<SoundUtils::AudioTrackInfo>& list) {
    std::vector<std::string> paths;
    for (const auto& t : list) paths.push_back(t.path);
    return paths;
}

TEST_F(TrackScreen, SearchTypedThenDeletedReturnsToThePlainListAtItsFirstPage) {
    const auto catalogue = Paths(ui->currentList);
    // Leaves the first page, so that the return to index 0 at the end is a real change.
    ui->pageView->MoveNext();
    // Every title contains an "a" through the word Track, so this search lists all 12, while "ab"
    // occurs in no title or artist.
    ui->SearchUpdate("a");
    EXPECT_NE(dynamic_cast<UI::SearchTrackList*>(ui->CurrentView()), nullptr);
    ui->SearchUpdate("ab");
    EXPECT_TRUE(ui->currentList.empty()); // no match: an empty page
    // Shortening the text must widen the result again, so the search cannot work only on the
    // matches of the previous text.
    ui->SearchUpdate("a");
    EXPECT_EQ(ui->currentList.size(), 12u);
    ui->SearchUpdate("");
    EXPECT_EQ(ui->CurrentView(), nullptr);
    EXPECT_EQ(Paths(ui->currentList), catalogue);
    EXPECT_EQ(ui->pageView->CurrItemIndex(), 0);
    ui->SearchUpdate(""); // nothing to end
    EXPECT_EQ(ui->CurrentView(), nullptr);
}

TEST_F(TrackScreen, ShuffleTwiceRestoresTheOrderAndAThirdTimeShufflesAnew) {
    const auto catalogue = Paths(ui->currentList);
    ui->pageView->MoveNext();
    const int at = ui->pageView->CurrItemIndex();
    ui->ShuffleToggle();
    const auto first = Paths(ui->currentList);
    EXPECT_NE(first, catalogue); // 12! orders: the same one by chance is not a worry
    // Needs both lists to be equally long, as this form reads as many entries from the second as
    // the first has.
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), catalogue.begin()));
    EXPECT_EQ(ui->pageView->CurrItemIndex(), at); // the page stays
    EXPECT_TRUE(ui->shuffleImage->state);
    ui->ShuffleToggle();
    EXPECT_EQ(Paths(ui->currentList), catalogue);
    EXPECT_FALSE(ui->shuffleImage->state);
    // Switching on again must not bring back the first shuffled order; the view's own copy is
    // compared with it below.
    ui->ShuffleToggle();
    auto* view = dynamic_cast<UI::ShuffledTrackList*>(ui->CurrentView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(Paths(view->shuffledTracks), first); // a fresh copy, shuffled again
}

TEST_F(TrackScreen, FavouritesEndTheSearchAndTheBoxKeepsItsText) {
    // Put straight into the player's data, without a key press on the row.
    PlayerInfo::PlayerStorage::CurrData().favTracks.Add("/m/05.mp3", "");
    ui->searchField->SetText("beyonce");
    ASSERT_NE(dynamic_cast<UI::SearchTrackList*>(ui->CurrentView()), nullptr);
    ui->FavToggle();
    EXPECT_NE(dynamic_cast<UI::FavTrackList*>(ui->CurrentView()), nullptr);
    EXPECT_EQ(Paths(ui->currentList), std::vector<std::string>{"/m/05.mp3"});
    EXPECT_EQ(ui->searchField->text(), "beyonce");
    EXPECT_TRUE(ui->favImage->state);
    // Leaving the favourites leads to the plain list and not back to the search, although its text
    // still stands in the box.
    ui->FavToggle();
    EXPECT_EQ(ui->CurrentView(), nullptr);
    EXPECT_EQ(ui->currentList.size(), 12u);
}

// A reused row shows the new track's duration, or nothing: never the previous track's.
TEST_F(TrackScreen, RowsShowHoursAndNothingForADurationThatDoesNotParse) {
    // Two full pages of tracks, so one MoveNext lands exactly on entry `rows`. Row 0 showed 59:59
    // before and is then reused for the duration "unknown", which must clear it.
    const int rows = ui->pageView->PageItemsCount();
    SoundUtils::TrackFinder::FindTracks([rows] {
        std::vector<std::string> answer;
        for (int i = 0; i < 2 * rows; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            const std::string time = i == 0 ? "3599000" : i == 1 ? "3725000" : i == rows ? "unknown" : "3600000";
            answer.insert(answer.end(), {"/m/" + n + ".mp3", "Track " + n, "", time});
        }
        return answer;
    });
    Frames(1);
    // Takes the place on the visible page, not the index in the catalogue: after MoveNext, place 0
    // is entry `rows`.
    auto rowTime = [&](int k) { return ui->pageView->PageItem(k)->GetComponent<UI::TrackListElem>()->time->text; };
    EXPECT_EQ(rowTime(0), "59:59");
    EXPECT_EQ(rowTime(1), "1:02:05");
    EXPECT_EQ(rowTime(2), "1:00:00");
    ui->pageView->MoveNext();
    EXPECT_EQ(ui->pageView->CurrItemIndex(), rows);
    EXPECT_EQ(rowTime(0), "");
}

TEST_F(TrackScreen, AnEmptyCatalogueShowsTheEmptyLabelAndTheCount) {
    EXPECT_FALSE(ui->emptyLabel->activeSelf());
    EXPECT_EQ(ui->countLabel->text, "12 tracks");
    Catalogue(0);
    EXPECT_TRUE(ui->emptyLabel->activeSelf());
    EXPECT_EQ(ui->countLabel->text, "0 tracks");
    // The flag chooses the wording for a search still under way; the number gets a thousands
    // separator, and a count of 1 takes the singular.
    EXPECT_EQ(UI::SelectLocalTrackUI::CountText(12345, true), "Finding music… 12,345 tracks so far");
    EXPECT_EQ(UI::SelectLocalTrackUI::CountText(1, false), "1 track");
}

// Typing needs the interface's text boxes: a headless interface frame each world frame.
class TrackScreenTyping : public TrackScreen {
protected:
    void SetUp() override {
        // Created before the base SetUp, which already runs frames that need the interface.
        gui = std::make_unique<TestSupport::HeadlessGui>();
        TrackScreen::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the world goes first, while the interface it uses still exists.
        TrackScreen::TearDown();
        gui.reset();
    }
    // Hands the text to both the engine's input and ImGui, as a real key would reach both, then
    // runs one frame so it is consumed before the next character.
    static void Type(const char* text) {
        Engine::Input::AddText(text);
        ImGui::GetIO().AddInputCharactersUTF8(text);
        Frames(1);
    }
    std::unique_ptr<TestSupport::HeadlessGui> gui;
};

TEST_F(TrackScreenTyping, TypingSearchesAndKeysStayInTheBoxUntilItIsLeft) {
    Frames(2);
    // Nothing focuses the box beforehand: typing alone must bring both the text and the focus
    // there.
    for (const char* c : {"B", "E", "Y", "S", "W"}) Type(c); // S and W would move the focus elsewhere
    Frames(2);
    EXPECT_EQ(ui->searchField->text(), "BEYSW");
    EXPECT_TRUE(ui->currentList.empty());
    EXPECT_TRUE(ui->searchField->isFocused());
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    Press(KeyCode::Escape); // leaves the box, not the screen
    EXPECT_FALSE(ui->searchField->isFocused());
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    // Backspace still edits the text after the box has lost the focus. Two presses cut "BEYSW" to
    // "BEY", which matches the one artist again; three more empty it and end the search.
    for (int i = 0; i < 2; ++i) Press(KeyCode::Backspace);
    EXPECT_EQ(ui->searchField->text(), "BEY");
    ASSERT_EQ(ui->currentList.size(), 1u);
    EXPECT_EQ(ui->currentList[0].artist, "Beyoncé");
    for (int i = 0; i < 3; ++i) Press(KeyCode::Backspace);
    EXPECT_EQ(ui->CurrentView(), nullptr); // the plain list again
    EXPECT_EQ(ui->currentList.size(), 12u);
}

} // namespace

// The best stars of a track's records (any mode) on its row; a row of a track never raced shows none,
// also when it is reused from a track that had some.
TEST_F(TrackScreen, RowsShowTheBestStarsOfTheTracksRecords) {
    // Starts from freshly obtained records; the same call at the end keeps those added here from
    // staying in memory for later tests.
    PlayerInfo::TrackRecords::Forget();
    auto& records = PlayerInfo::TrackRecords::Shared();
    const std::string standard = Constants::CommonConstants::levelArgs_mode_standard;
    const std::string hard = Constants::CommonConstants::levelArgs_mode_hard;
    // One track under two modes, with 2 stars in the first and 3 in the second. The row must show
    // 3, even though the first record has the higher number before its stars.
    records.Add({std::string(64, 'a'), standard, 90, 2, 10, 40, "/m/00.mp3", "Track 00"}, "2026-01-01T00:00:00Z");
    records.Add({std::string(64, 'a'), hard, 40, 3, 10, 20, "/m/00.mp3", "Track 00"}, "2026-01-01T00:00:00Z");
    records.Add({std::string(64, 'b'), hard, 0, 0, 0, 0, "/m/01.mp3", "Track 01"}, "2026-01-01T00:00:00Z");
    ui->pageView->MoveTo(0); // the rows refresh with the records in place
    // Counts the stars that are active and, of those, the ones with an alpha above one half. A
    // star not earned stays visible but dim, so {3, 0} means raced without stars and {0, 0} means
    // no records.
    auto lit = [&](int k) {
        int shown = 0, earned = 0;
        for (const auto& star : ui->pageView->PageItem(k)->GetComponent<UI::TrackListElem>()->bestStars) {
            shown += star->gameObject().activeSelf();
            earned += star->gameObject().activeSelf() && star->color.a > 0.5f;
        }
        return std::pair{shown, earned};
    };
    EXPECT_EQ(lit(0), (std::pair{3, 3})); // the better of its two modes
    EXPECT_EQ(lit(1), (std::pair{3, 0})); // raced, no stars
    EXPECT_EQ(lit(2), (std::pair{0, 0})); // never raced
    ui->pageView->MoveNext();
    // The page must have passed the tracks with records, or the check of the reused first row
    // would prove nothing.
    ASSERT_GT(ui->pageView->CurrItemIndex(), 2);
    EXPECT_EQ(lit(0), (std::pair{0, 0}));
    PlayerInfo::TrackRecords::Forget();
}
