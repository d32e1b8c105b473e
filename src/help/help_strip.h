#pragma once
#include <array>

#include "shell/module1.h"
#include "ui/window.h"

namespace help {

// The names of the strip's picture of the control bar, left to right: Start, help, Repeat, the
// instruction label, New game, Back to the menu, rating board, exit. They differ between the
// two windows, since each window's own bar (on the game screen) already uses some of them.
using BarNames = std::array<const char*, 8>;
inline constexpr BarNames kMenuBarNames{"Command2", "helpy", "Command3", "lSound",
                                        "ngame", "Command5", "cvyhod", "Command4"};
inline constexpr BarNames kGameScreenBarNames{"Command9", "Command7", "Command10", "Label13",
                                              "Command8", "Command12", "Command6", "Command11"};

// The spoken help tour: a strip with a picture of the game screen's control bar, beneath which
// an arrow moves from button to button while a clip explains each one, over and over until the
// strip's close button is pressed. The menu and the game screen each have one; what opening
// and closing do around the strip is the window's business.
class HelpStrip {
 public:
  static constexpr int kTickMs = 300;
  static constexpr int kCycle = 52;  // ticks; the 53rd begins the tour again
  static constexpr int kOutOfSight = -20000;
  static constexpr int kArrows = 7;
  // A step of the tour: at this count the arrow under one button is shown and its clip plays.
  struct Step {
    int count;
    int arrow;
  };
  static constexpr std::array<Step, kArrows> kSteps{{{1, 0}, {7, 1}, {20, 2}, {26, 3}, {32, 4}, {38, 5}, {48, 6}}};

  // Builds the strip, hidden, on top of what the window holds so far. `casy` is the window's
  // count of the tour's ticks.
  HelpStrip(ui::Window& window, shell::Module1& m, int& casy, const BarNames& names);
  HelpStrip(const HelpStrip&) = delete;
  HelpStrip& operator=(const HelpStrip&) = delete;

  // Stops every clip and shows the strip in its place; a tour already running counts on.
  void Open();
  // Stops every clip and the tour, and moves the strip out of sight (the arrow shown last stays
  // shown in it, to be hidden by the first step of the next opening).
  void Close();
  bool running() const { return tHelp->enabled(); }

  ui::Control* pHelp = nullptr;
  ui::Control* Frame3 = nullptr;  // the picture of the control bar; takes no clicks
  std::array<ui::Control*, 8> bar{};
  std::array<ui::Control*, kArrows> ar{};
  ui::Control* Command1 = nullptr;  // closes the tour
  ui::Timer* tHelp = nullptr;

 private:
  void Tick();

  shell::Module1& m_;
  int& casy_;
};

}  // namespace help
