#pragma once
#include <array>

#include "games/game_screen.h"

namespace theme1 {

// Game 1: click the named picture. Sixteen pictures, an aeroplane, a house, a horse and a car
// in each quarter of the play area; each task names a kind and a quarter.
class Game1 : public games::Game {
 public:
  // The four kinds of picture, each an array whose index is the quarter: 1 top left,
  // 2 bottom left, 3 top right, 4 bottom right.
  enum Kind { kAir, kDum, kKun, kCar };
  struct Row : games::Task {
    Kind kind;
    int member;  // the one right picture
  };
  static constexpr int kTasks = 8;
  static const std::array<Row, kTasks> kTable;

  explicit Game1(games::GameScreen& screen);

  const games::Task* TaskOf(int n) const override;
  bool Answer(bool right, games::Hand& hand) override;

  void PictureClick(Kind kind, int member);

  // The pictures, by kind and quarter (index 0 unused).
  std::array<std::array<ui::Control*, 5>, 4> pictures{};

 private:
  games::GameScreen& f_;
  games::Round& round_;
};

}  // namespace theme1
