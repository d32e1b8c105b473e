#include <gtest/gtest.h>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "rating/form12.h"

namespace {

TEST(Paths, ClipsAndPicturesBecomeLocalPaths) {
  EXPECT_EQ(shell::LocalPath("/opt/kids", "\\sound\\vstup.mp3"), "/opt/kids/sound/vstup.mp3");
  EXPECT_EQ(shell::LocalPath("/opt/kids/", "\\\\sound\\s1\\g011.mp3"), "/opt/kids/sound/s1/g011.mp3");
  EXPECT_EQ(shell::SettingsSection(), "1.1");
}

// One voice at a time. Each step plays a clip, lets every clip end by itself ("ended") or stops
// them all ("stop all"); then the clips that sound (below the program's sound folder) and the
// lines the verbose log gained are as the row says.
TEST(PlayClip, ASpeakingClipOrAToneCutsTheSpeechStillPlayingWhileTheTonesMix) {
  struct Step {
    std::string clip;
    std::vector<std::string> sounding;
    std::vector<std::string> logged;
  };
  const Step steps[] = {
      {"\\sound\\read\\napov.mp3", {"read/napov"}, {"play \\sound\\read\\napov.mp3"}},
      // An answer's tone ends the sentence it was given over.
      {"\\sound\\false.mp3", {"false"}, {"stop \\sound\\read\\napov.mp3", "play \\sound\\false.mp3"}},
      {"\\sound\\s1\\g011.mp3", {"false", "s1/g011"}, {"play \\sound\\s1\\g011.mp3"}},
      // The same clip again starts afresh rather than as an echo.
      {"\\sound\\s1\\g011.mp3", {"false", "s1/g011"},
       {"stop \\sound\\s1\\g011.mp3", "play \\sound\\s1\\g011.mp3"}},
      {"\\sound\\spravne.mp3", {"false", "spravne"}, {"stop \\sound\\s1\\g011.mp3", "play \\sound\\spravne.mp3"}},
      // Tones mix with tones.
      {"\\sound\\false.mp3", {"false", "spravne", "false"}, {"play \\sound\\false.mp3"}},
      {"\\sound\\s1\\g011.mp3", {"false", "spravne", "false", "s1/g011"}, {"play \\sound\\s1\\g011.mp3"}},
      // The praise speaks before its cheer.
      {"\\sound\\goodapl.mp3", {"false", "spravne", "false", "goodapl"},
       {"stop \\sound\\s1\\g011.mp3", "play \\sound\\goodapl.mp3"}},
      {"stop all", {}, {"stop all"}},
      {"\\sound\\gznovu.mp3", {"gznovu"}, {"play \\sound\\gznovu.mp3"}},
      // A clip that has ended is not cut, so the log does not say so.
      {"ended", {}, {}},
      {"\\sound\\vstup.mp3", {"vstup"}, {"play \\sound\\vstup.mp3"}},
      // A piece let go over no place is no answer: its soft tone neither cuts the speech nor is
      // cut by the next clip.
      {"\\sound\\zpet.mp3", {"vstup", "zpet"}, {"play \\sound\\zpet.mp3"}},
      {"\\sound\\s1\\g011.mp3", {"zpet", "s1/g011"}, {"stop \\sound\\vstup.mp3", "play \\sound\\s1\\g011.mp3"}},
  };
  fakes::LogCapture log;
  fakes::World w;
  w.module.AppShortPath = "/opt/tulimora";
  for (const Step& step : steps) {
    log.lines.clear();
    if (step.clip == "stop all")
      w.module.StopAllClips();
    else if (step.clip == "ended")
      w.sound.playing.clear();
    else
      w.module.PlayClip(step.clip);
    std::vector<std::string> sounding;
    for (const std::string& file : step.sounding) sounding.push_back("/opt/tulimora/sound/" + file + ".mp3");
    EXPECT_EQ(w.sound.playing, sounding) << step.clip;
    EXPECT_EQ(log.lines, step.logged) << step.clip;
  }
}

using Program = fakes::App;

TEST_F(Program, StartUpLoadsTheCellsPlaysTheOpeningClipThenSwitchesTheDisplay) {
  w.display.current = {800, 600, 16};
  w.display.modes = {{800, 600, 16}, {1024, 768, 32}};
  w.store.data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "0"}};
  w.store.data["Tulimora/1.2"] = {{"t13", "1"}};  // another version's ratings
  Start();
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"load", "play /opt/tulimora/sound/vstup.mp3", "mode"}));
  auto& board = *menu->form12;
  EXPECT_FALSE(board.visible);
  EXPECT_EQ(board.Cell(1, 1).caption, "1");
  EXPECT_EQ(board.Cell(1, 2).caption, "0");
  EXPECT_EQ(board.Cell(1, 3).caption, "");
  EXPECT_EQ(menu->hra[1]->rect, (ui::Rect{2040, 2640, 9015, 6800}));
  EXPECT_EQ(menu->hra[4]->rect, (ui::Rect{2040, 2640, 9015, 6855}));
  EXPECT_EQ(menu->pHelp->rect, (ui::Rect{600, 3600, 14055, 4815}));
  EXPECT_FALSE(menu->hra[2]->visible || menu->pHelp->visible);
  EXPECT_EQ(w.module.AppShortPath, "/opt/tulimora");
}

TEST_F(Program, FirstRunGivesEmptyCellsNotZeros) {
  Start();
  auto& board = *menu->form12;
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) EXPECT_EQ(board.Cell(t, g).caption, "") << t << g;
}

// Ratings that cannot be read show as empty, the board says so, and nothing is written over
// them until they can be read; then only the cells this run changed are written.
TEST_F(Program, UnreadableRatingsAreEmptySaidAndNeverWrittenOverUntilTheyCanBeRead) {
  w.store.data["Tulimora/1.1"] = {{"t11", "1"}, {"t104", "1"}};
  w.store.unreadable = true;
  Start();
  auto& board = *menu->form12;
  EXPECT_EQ(board.Cell(10, 4).caption, "");
  EXPECT_TRUE(board.lUnreadable->visible);
  w.module.RecordResult(2, 1, false);
  EXPECT_EQ(w.store.writes, 0);
  w.store.unreadable = false;
  w.module.RecordResult(2, 2, true);
  EXPECT_EQ(w.store.data["Tulimora/1.1"],
            (std::map<std::string, std::string>{{"t11", "1"}, {"t104", "1"}, {"t21", "0"}, {"t22", "1"}}));
  EXPECT_FALSE(board.lUnreadable->visible);
  EXPECT_EQ(board.Cell(10, 4).caption, "1");
}

TEST_F(Program, EscOnTheMenuStopsClipsThenSavesThenSetsTheModeBackThenCloses) {
  w.display.current = {800, 600, 16};
  w.display.modes = {{800, 600, 16}, {1024, 768, 32}};
  Start();
  w.journal.lines.clear();
  fakes::LogCapture log;
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "save", "mode"}));
  EXPECT_EQ(w.display.current, (shell::ScreenMode{800, 600, 16}));
  EXPECT_TRUE(w.module.finished());
  EXPECT_EQ(w.desktop.Active(), nullptr);
  ASSERT_GE(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[3], "hide frmUvod");
  EXPECT_EQ(log.lines[0], "stop all");
  EXPECT_EQ(log.lines[1].substr(0, 20), "save t11= t12= t13= ");
  EXPECT_NE(log.lines[1].find(" t104="), std::string::npos);
  EXPECT_EQ(log.lines[2], "mode 800x600x16");
  EXPECT_EQ(w.store.data["Tulimora/1.1"].size(), 0u) << "no cell changed: nothing is written";
  // No further event is handled.
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_EQ(w.journal.lines.size(), 3u);
}

TEST_F(Program, OtherKeysOnTheMenuAreIgnored) {
  Start();
  w.desktop.KeyDown('Q');
  w.desktop.KeyDown(ui::keys::kEnter);
  EXPECT_FALSE(w.module.finished());
}

TEST_F(Program, SavedCellsRoundTripIncludingEmptyOnes) {
  w.store.data["Tulimora/1.1"] = {{"t12", "1"}};
  Start();
  auto& board = *menu->form12;
  w.module.ratings.Set(1, 1, "1");
  w.module.ratings.Set(1, 2, "");
  w.module.ratings.Set(1, 3, "x");  // not a rating: empty
  EXPECT_EQ(board.Cell(1, 1).caption, "1") << "the board shows the model at once";
  EXPECT_TRUE(w.module.SaveRatings());
  EXPECT_EQ(w.store.data["Tulimora/1.1"],
            (std::map<std::string, std::string>{{"t11", "1"}, {"t12", ""}, {"t13", ""}}));
  w.module.ratings.Clear();
  w.module.LoadTextBoxes(board);
  EXPECT_EQ(board.Cell(1, 1).caption, "1");
  EXPECT_EQ(board.Cell(1, 2).caption, "");
}

// A save writes the cells this run changed over what the store holds now: a reset made
// meanwhile on the teacher's screen, or a cell another program saved, stands.
TEST_F(Program, ASaveWritesOnlyTheCellsThisRunChanged) {
  w.store.data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "1"}, {"t13", "1"}};
  Start();
  w.module.RecordResult(1, 4, true);
  w.store.data["Tulimora/1.1"] = {{"t11", "0"}, {"t12", "0"}, {"t13", "0"}, {"t14", "0"}};  // a reset
  w.module.RecordResult(2, 1, true);
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_EQ(w.store.data["Tulimora/1.1"],
            (std::map<std::string, std::string>{{"t11", "0"}, {"t12", "0"}, {"t13", "0"}, {"t14", "0"}, {"t21", "1"}}));
}

}  // namespace
