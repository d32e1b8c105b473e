#pragma once
#include <string_view>

#include "ui/geometry.h"

namespace games {

// What the frame knows of each game: its markers, its play area, its introduction, and the
// thresholds of the start prompt and of the instruction repeat (in completed cycles of two
// ticks). The defaults are those of themes 2 to 10, so a game states only where it differs.
struct GameSheet {
  int markers = 10;
  ui::Color playArea = ui::colors::kBlack;  // background of its picture box
  const char* introductionClip = "";  // its sentence is the introduction the label writes
  bool repeatsIntroduction = false;  // the repeat speaks the introduction again before the task
  bool startFocusesBack = true;      // after Start, Enter presses Back rather than the spent Start
  int beepFrom = 8;                  // the start prompt beeps from this cycle on
  int repeatFrom = 0;                // the repeat gives the task again at this cycle

  // What the label writes for the introduction: its clip's sentence.
  std::string_view Introduction() const;
};

// The sheet of a game; an empty one for a game the program does not have.
const GameSheet& SheetOf(int theme, int game);

}  // namespace games
