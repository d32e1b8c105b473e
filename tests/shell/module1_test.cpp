#include <gtest/gtest.h>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "rating/form12.h"

namespace {

TEST(Paths, ClipsAndPicturesBecomeLocalPaths) {
  EXPECT_EQ(shell::LocalPath("/opt/kids", "\\sound\\vstup.mp3"), "/opt/kids/sound/vstup.mp3");
  EXPECT_EQ(shell::LocalPath("/opt/kids/", "\\\\sound\\s1\\g011.mp3"), "/opt/kids/sound/s1/g011.mp3");
  EXPECT_EQ(shell::ShortPathOf("/opt/long folder name"), "/opt/long folder name");
  EXPECT_EQ(shell::SettingsSection(), "1.1");
}

TEST(PlayClip, JoinsTheClipToTheShortProgramFolderAndLetsClipsOverlap) {
  fakes::World w;
  w.module.AppShortPath = "/opt/tulimora";
  w.module.PlayClip("\\sound\\read\\napov.mp3");
  w.module.PlayClip("\\sound\\false.mp3");
  EXPECT_EQ(w.sound.playing, (std::vector<std::string>{"/opt/tulimora/sound/read/napov.mp3",
                                                       "/opt/tulimora/sound/false.mp3"}));
  w.module.StopAllClips();
  w.module.PlayClip("\\sound\\goodapl.mp3");
  EXPECT_EQ(w.sound.playing, (std::vector<std::string>{"/opt/tulimora/sound/goodapl.mp3"}));
}

using Program = fakes::App;

TEST_F(Program, StartUpLoadsTheCellsPlaysTheOpeningClipThenSwitchesTheDisplay) {
  w.display.current = {800, 600, 16};
  w.display.modes = {{800, 600, 16}, {1024, 768, 32}};
  w.store.data["Tulimora/1.1"] = {{"t11", "1"}, {"t12", "0"}};
  w.store.data["Tulimora/1.2"] = {{"t13", "1"}};  // another version's ratings
  Start();
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"load", "play /opt/tulimora/sound/vstup.mp3", "mode"}));
  auto& board = *w.module.form12;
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
  auto& board = *w.module.form12;
  for (int t = 1; t <= 10; ++t)
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(board.Cell(t, g).caption, "") << t << g;
}

TEST_F(Program, UnreadableStoreKeepsTheCellsAsCreated) {
  w.store.unreadable = true;
  Start();
  EXPECT_EQ(w.module.form12->Cell(10, 4).caption, "0");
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
  EXPECT_EQ(w.store.data["Tulimora/1.1"].size(), 40u);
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
  Start();
  auto& board = *w.module.form12;
  board.Cell(1, 1).caption = "1";
  board.Cell(1, 2).caption = "";
  w.module.SaveTextBoxes(board);
  board.Cell(1, 1).caption = "x";
  board.Cell(1, 2).caption = "x";
  w.module.LoadTextBoxes(board);
  EXPECT_EQ(board.Cell(1, 1).caption, "1");
  EXPECT_EQ(board.Cell(1, 2).caption, "");
}

}  // namespace
