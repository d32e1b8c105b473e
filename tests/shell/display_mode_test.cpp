/*
 * Tests the display mode switch against a fake display that lists modes and logs every mode set.
 * EnsureDisplayMode finds the entry equal to the current mode and the last 1024x768 entry, then
 * switches to that entry. RestoreDisplayMode sets the found start mode again, whether or not a
 * switch took place. When no entry equals the current mode, neither call sets anything.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/display_mode.h"

namespace {

using shell::ScreenMode;

TEST(DisplayMode, AlreadyAt1024x768NoSwitchButTheStartModeIsSetAtTheEnd) {
  fakes::Display d;
  d.current = {1024, 768, 32};
  d.modes = {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}};
  shell::DisplayModeSwitch s(d);
  s.EnsureDisplayMode();
  EXPECT_TRUE(d.changes.empty());
  // Index 1 is the entry equal to the current mode.
  EXPECT_EQ(s.CurrentModeIndex, 1);
  s.RestoreDisplayMode();
  // Restore sets the start mode even though it never changed.
  EXPECT_EQ(d.changes, (std::vector<ScreenMode>{{1024, 768, 32}}));
}

TEST(DisplayMode, SwitchesToTheLast1024x768EntryAndBack) {
  fakes::Display d;
  d.current = {800, 600, 16};
  d.modes = {{640, 480, 16}, {800, 600, 16}, {800, 600, 16}, {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 32}};
  shell::DisplayModeSwitch s(d);
  fakes::LogCapture log;
  s.EnsureDisplayMode();
  EXPECT_EQ(s.ModeCount, 6);
  // Entries 1 and 2 both equal 800x600x16, so index 2 is taken. Entries 3 and 4 are both 1024x768,
  // so index 4, the 32-bit one, is the target.
  EXPECT_EQ(s.CurrentModeIndex, 2);  // the last of equal entries
  EXPECT_EQ(s.TargetModeIndex, 4);
  EXPECT_EQ(d.current, (ScreenMode{1024, 768, 32}));
  EXPECT_EQ(s.CurrentScreen, (ScreenMode{1024, 768, 32}));
  s.RestoreDisplayMode();
  EXPECT_EQ(d.current, (ScreenMode{800, 600, 16}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"mode 1024x768x32", "mode 800x600x16"}));
}

TEST(DisplayMode, RefusedSwitchKeepsTheOldModeAndSetsItAgainAtTheEnd) {
  fakes::Display d;
  d.current = {800, 600, 16};
  d.modes = {{800, 600, 16}, {1024, 768, 16}};
  d.refuse = true;
  shell::DisplayModeSwitch s(d);
  fakes::LogCapture log(false);
  s.EnsureDisplayMode();
  // The refused request still reaches the fake's change list, which is why changes holds it below,
  // but CurrentScreen stays the old mode.
  EXPECT_EQ(s.CurrentScreen, (ScreenMode{800, 600, 16}));
  EXPECT_EQ(log.lines.size(), 1u);  // the refusal is a warning
  d.refuse = false;
  s.RestoreDisplayMode();
  EXPECT_EQ(d.changes, (std::vector<ScreenMode>{{1024, 768, 16}, {800, 600, 16}}));
}

TEST(DisplayMode, NoEntryEqualToTheCurrentModeLeavesTheDisplayAlone) {
  fakes::Display d;
  d.current = {1366, 768, 24};
  d.modes = {{1024, 768, 24}, {800, 600, 24}};
  shell::DisplayModeSwitch s(d);
  s.EnsureDisplayMode();
  s.RestoreDisplayMode();
  // Index -1 marks that no start mode was found, and Restore then sets nothing.
  EXPECT_EQ(s.CurrentModeIndex, -1);
  EXPECT_TRUE(d.changes.empty());
}

TEST(DisplayMode, No1024x768EntryMeansNoSwitch) {
  fakes::Display d;
  d.current = {800, 600, 16};
  d.modes = {{640, 480, 16}, {800, 600, 16}};
  shell::DisplayModeSwitch s(d);
  s.EnsureDisplayMode();
  EXPECT_TRUE(d.changes.empty());
  s.RestoreDisplayMode();
  EXPECT_EQ(d.changes, (std::vector<ScreenMode>{{800, 600, 16}}));
}

TEST(DisplayMode, StoresNoMoreModesThanTheTableHolds) {
  fakes::Display d;
  d.current = {800, 600, 16};
  d.modes.assign(3000, ScreenMode{640, 480, 8});
  d.modes[10] = {800, 600, 16};
  d.modes[2500] = {1024, 768, 32};  // beyond the table: never seen
  shell::DisplayModeSwitch s(d);
  s.EnsureDisplayMode();
  // Enumeration stops after kTableSize entries, so the 1024x768 entry at 2500 is never read and no
  // switch follows.
  EXPECT_EQ(s.ModeCount, shell::DisplayModeSwitch::kTableSize);
  EXPECT_EQ(d.enumerated, shell::DisplayModeSwitch::kTableSize);
  EXPECT_TRUE(d.changes.empty());
}

}  // namespace
