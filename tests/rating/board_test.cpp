/*
 * Drives the ratings board through the fake app. Each test seeds cells in the store's
 * "Tulimora/1.1" section, starts the program, opens the board from the menu and checks circle
 * colours, cell captions and stored values. Circles reads one theme's row as a string of G and R
 * letters, so a whole row compares in one assertion. The tests cover repainting on every showing
 * and the reset with its confirmation panel picka. They also cover leaving with Back, ending with
 * Escape or Command4, and that a signed-in pupil's board keeps its ratings.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "pupils/sign_in.h"
#include "rating/form12.h"

namespace {

using ui::colors::kGreen, ui::colors::kRed;

// Fixture over fakes::App; w holds the fake desktop, store, journal and module that the tests
// inspect.
struct Board : fakes::App {
  void Show() { fakes::ClickOn(w.desktop, *menu->Command6); }
  void Back() { fakes::ClickOn(w.desktop, *board->Command2); }
  // Writes the raw value into the fake store's "Tulimora/1.1" section, where cell keys such as
  // "t12" are read from.
  void Store(const std::string& key, const std::string& v) { w.store.data["Tulimora/1.1"][key] = v; }
  std::string Circles(int theme) {
    std::string s;
    // Any colour other than kGreen counts as 'R', so a theme where only game 2 is green reads
    // "RGRR".
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) s += board->Circle(theme, g).fillColor == kGreen ? 'G' : 'R';
    return s;
  }
};

TEST_F(Board, FirstRunAllRed) {
  Start();
  Show();
  for (int t = 1; t <= shell::kThemeCount; ++t) EXPECT_EQ(Circles(t), "RRRR") << t;
  EXPECT_EQ(board->picSet->rect, (ui::Rect{3840, 2040, 7455, 7455}));
}

TEST_F(Board, EveryShowingRepaintsFromTheStore) {
  Start();
  // "t12" is theme 1, game 2 and "t104" is theme 10, game 4, hence "RGRR" and "RRRG" below.
  Store("t12", "1");
  Store("t104", "1");
  Show();
  EXPECT_EQ(Circles(1), "RGRR");
  EXPECT_EQ(Circles(10), "RRRG");
  Back();
  Store("t12", "0");
  // Nothing stored is not played: red, as not completed; a circle never shows a colour that the
  // store no longer holds, which after a switch of pupil would be another pupil's.
  Store("t104", "");
  // A value that is neither "1" nor "0" also shows red.
  Store("t11", "x");
  Show();
  EXPECT_EQ(Circles(1), "RRRR");
  EXPECT_EQ(Circles(10), "RRRR");
  // The emptied cell shows an empty caption, not "0".
  EXPECT_EQ(board->Cell(10, 4).caption, "");
}

TEST_F(Board, ResetAfterConfirmationClearsAllFortyCellsCirclesAndTheStore) {
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) Store(rating::Form12::CellName(t, g), "1");
  Start();
  Show();
  EXPECT_EQ(Circles(7), "GGGG");
  fakes::ClickOn(w.desktop, *board->cnulovat);
  // cnulovat only opens the confirmation panel picka; cAno carries out the reset and closes it.
  EXPECT_TRUE(board->picka->visible);
  fakes::ClickOn(w.desktop, *board->cAno);
  EXPECT_FALSE(board->picka->visible);
  EXPECT_EQ(w.desktop.Active(), board);
  for (int t = 1; t <= shell::kThemeCount; ++t) {
    EXPECT_EQ(Circles(t), "RRRR") << t;
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) EXPECT_EQ(w.store.Get(rating::Form12::CellName(t, g)), "0");
  }
  // Quitting now stores the zeros for the next start.
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_EQ(w.store.Get("t11"), "0");
  EXPECT_EQ(w.store.Get("t104"), "0");
}

TEST_F(Board, NoChangesNothing) {
  Store("t13", "1");
  Start();
  Show();
  // Snapshot of the store's write counter: opening the panel twice and dismissing it with cNe must
  // leave it unchanged.
  const int writes = w.store.writes;
  fakes::ClickOn(w.desktop, *board->cnulovat);
  fakes::ClickOn(w.desktop, *board->cnulovat);
  EXPECT_TRUE(board->picka->visible);
  fakes::ClickOn(w.desktop, *board->cNe);
  EXPECT_FALSE(board->picka->visible);
  EXPECT_EQ(Circles(1), "RRGR");
  EXPECT_EQ(board->Cell(1, 3).caption, "1");
  EXPECT_EQ(w.store.writes, writes);
}

TEST_F(Board, TheConfirmationStaysOpenAcrossBackAndANewShowing) {
  Start();
  Show();
  fakes::ClickOn(w.desktop, *board->cnulovat);
  Back();
  EXPECT_EQ(w.desktop.Active(), menu);
  Show();
  // The panel opened before Back is still visible on the next showing, still placed at left 4480.
  EXPECT_TRUE(board->picka->visible);
  EXPECT_EQ(board->picka->rect.left, 4480);
}

TEST_F(Board, EscWhileTheConfirmationIsOpenEndsTheProgramSavingTheCellsAsTheyAre) {
  Store("t21", "1");
  Start();
  Show();
  fakes::ClickOn(w.desktop, *board->cnulovat);
  // The journal is cleared so that its first line after Escape is the stop entry.
  w.journal.lines.clear();
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_TRUE(w.module.finished());
  EXPECT_EQ(w.journal.lines.front(), "stop");
  // The stored "1" survives, because Escape saves the cells as they are and skips the pending
  // reset.
  EXPECT_EQ(w.store.Get("t21"), "1");
}

TEST_F(Board, EndButtonEndsTheProgram) {
  Start();
  Show();
  fakes::ClickOn(w.desktop, *board->Command4);
  EXPECT_TRUE(w.module.finished());
}

// A pupil's record is the class's: the child's own board offers no reset, and the reset does
// nothing there however it is reached; without a class the board keeps its reset.
TEST(BoardReset, TheChildsBoardResetsTheRatingsOnlyWithoutAClass) {
  // The same steps run once without a class and once with a signed-in pupil; cells refers to the
  // store the board reads in each case: pupil 1's rating store or the shared store.
  for (bool inClass : {false, true}) {
    SCOPED_TRACE(inClass ? "a pupil signed in" : "no class");
    fakes::Session s;
    if (inClass) s.w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}};
    fakes::Store& cells = inClass ? s.w.pupils.ratings[1] : s.w.store;
    cells.data["Tulimora/1.1"]["t21"] = "1";
    s.Start();
    // Signs in as the first pupil button on the sign-in form found by its name.
    if (inClass) s.Click(*static_cast<pupils::SignIn*>(s.w.desktop.Find("frmSignIn"))->pupil[0]);
    s.Click(*s.menu->Command6);
    EXPECT_EQ(s.board->cnulovat->visible, !inClass);
    s.Click(*s.board->cnulovat);
    EXPECT_EQ(s.board->picka->visible, !inClass);
    s.Click(*s.board->cAno);
    // ResetRatings is called directly, to show it is refused for a pupil even when reached without
    // the buttons.
    s.board->ResetRatings();
    EXPECT_EQ(cells.Get("t21"), inClass ? "1" : "0");
    EXPECT_EQ(s.board->Cell(2, 1).caption, inClass ? "1" : "0");
  }
}

}  // namespace
