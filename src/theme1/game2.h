#pragma once
#include <array>

#include "games/game_screen.h"

namespace theme1 {

// Game 2: move the head past the line. The child clicks in the play area and the head walks
// there in steps; each task names a side, and the task is answered by the white line the head
// crosses. Red squares send the head back and multiply.
class Game2 : public games::Game {
 public:
  // A side: its instruction and clip, and the limit beyond which the head has passed its line.
  struct Side : games::Task {
    bool vertical;  // the limit is on the head's Top, else on its Left
    int limit;
    bool below;  // passed when at or below the limit, else at or above it
    bool PassedBy(const ui::Rect& head) const {
      const int v = vertical ? head.top : head.left;
      return below ? v <= limit : v >= limit;
    }
  };
  static constexpr int kSides = 4;
  // Top, left, bottom, right: the lines are also tested in this order.
  static const std::array<Side, kSides> kTable;
  static constexpr int kSquares = 18;
  static constexpr int kStep = 500;  // twips per tick on each axis, from the first click on
  // The two faces of the blinking head, named as the program folder holds them.
  static constexpr const char* kBlink[2] = {"\\pics\\yel.gif", "\\pics\\black.gif"};

  explicit Game2(games::GameScreen& screen);

  void Open() override;
  void Start() override;
  void ShowTask(int n) override;
  const games::Task* TaskOf(int n) const override;
  bool Answer(bool right, games::Hand& hand) override;

  void Game2Judge();
  // A mouse release in the play area, at a point in its twips.
  void PlayAreaMouseUp(int x, int y);

  ui::Control* man = nullptr;
  std::array<ui::Control*, kSides + 1> blok{};   // the lines, index 1 to 4
  std::array<ui::Control*, kSquares + 1> zpet{};  // the red squares, index 1 to 18
  ui::Timer* goer = nullptr;    // one step of the head
  ui::Timer* Timer1 = nullptr;  // blinking of the head
  float HeadTargetX = 0;
  int HeadTargetY = 0;
  int HeadStep = 0;
  int RedSquareCount = 8;
  int csh = 0;  // ticks of the blinking

 private:
  void GoerTick();
  void Timer1Tick();
  void BackToStart();
  bool Passed(int side) const { return kTable[side].PassedBy(man->rect); }
  // Whether the head walks from where it is to a goal without touching a red square.
  bool ClearWay(int x, int y) const;

  games::GameScreen& f_;
  games::Round& round_;
};

}  // namespace theme1
