#pragma once
#include <array>
#include <string>

#include "games/game_screen.h"
#include "theme1/game3/plan.h"

namespace theme1 {

// Game 3: walk the little man into the house. Arrows set his direction and he walks on by
// himself, one step per tick, until the stop sign or an edge stops him or he enters a house;
// a wall holds him back and he walks on the spot before it. Each task names one of the eight
// houses around the plan.
class Game3 : public games::Game {
 public:
  // Walking directions, as the frame tag spells them.
  enum Dir { kUp, kDown, kLeft, kRight };
  static constexpr const char* kDirLetters = "UDLR";
  // The speed buttons rych(1) .. rych(5): milliseconds per step.
  static constexpr int kSpeeds[6] = {0, 70, 55, 40, 30, 20};
  static constexpr int kStartLeft = plan3::kStartLeft, kStartTop = 5040;
  static constexpr int kManWidth = plan3::kManWidth, kManHeight = plan3::kManHeight;

  explicit Game3(games::GameScreen& screen);

  void Open() override;
  void RepeatBegins() override;
  void RepeatEnds() override;
  void ShowTask(int n) override;
  void Ended(bool won) override;
  const games::Task* TaskOf(int n) const override;
  bool Answer(bool right, games::Hand& hand) override;

  void ArrowClick(Dir d);
  void StopClick();
  void SpeedClick(int i);

  // The frame tag: the walking direction and which picture the next step shows ("D2").
  std::string Tag() const { return std::string(1, kDirLetters[tagDir_]) + std::to_string(tagPicture_); }

  ui::Control* stand = nullptr;   // the little man
  ui::Control* stopka = nullptr;  // the stop sign
  // The walking pictures, never shown: by direction, 1 first stride, 2 standing, 3 second
  // stride (imgU1, imgU, imgU2, ...).
  std::array<std::array<ui::Control*, 4>, 4> img{};
  std::array<ui::Control*, 13> dum{};  // dum(0) and dum(5) .. dum(12)
  std::array<ui::Control*, plan3::kWalls> home{};
  std::array<ui::Control*, 4> arrows{};  // xup, xdown, xleft, xright, by direction
  std::array<ui::Control*, 6> rych{};    // rych(1) .. rych(5)
  ui::Timer* tPanacek = nullptr;         // one step of the man
  int ManStep = 70;
  bool WallHit = false;  // since the last arrow click

 private:
  void Tick();
  // Shows the tag's picture and moves the tag on to the next one.
  void NextPicture();
  // One step in the tag's direction (back = against it), unless the man stands at that edge,
  // which stops him instead.
  void Step(bool back);
  bool InWall() const;

  games::GameScreen& f_;
  games::Round& round_;
  Dir tagDir_ = kDown;
  int tagPicture_ = 2;
};

}  // namespace theme1
