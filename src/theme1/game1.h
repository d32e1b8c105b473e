#pragma once
#include <array>

#include "theme1/form1.h"
#include "theme1/game.h"
#include "theme1/pause.h"

namespace theme1 {

// Game 1: click the named picture. Sixteen pictures, an aeroplane, a house, a horse and a car
// in each quarter of the play area; each task names a kind and a quarter.
class Game1 : public Game {
 public:
  // The four kinds of picture, each an array whose index is the quarter: 1 top left,
  // 2 bottom left, 3 top right, 4 bottom right.
  enum Kind { kAir, kDum, kKun, kCar };
  struct Row : Task {
    Kind kind;
    int member;  // the one right picture
  };
  static constexpr int kTasks = 8;
  static const std::array<Row, kTasks> kTable;

  explicit Game1(Form1& screen);

  void Start() override { Game1NewTask(); }
  void HelpTourBegins() override { paus2.timer().SetEnabled(false); }
  const Task* TaskOf(int n) const override;

  void Game1NewTask();
  void Game1Judge();
  void PictureClick(Kind kind, int member);

  // The pictures, by kind and quarter (index 0 unused).
  std::array<std::array<ui::Control*, 5>, 4> pictures{};
  int Game1TaskCount = 0;  // tasks given so far; 11 once the game is lost
  std::array<int, kTasks> Game1Solved{};
  Pause paus2;

 private:
  Form1& f_;
  shell::Module1& m_;
};

}  // namespace theme1
