#pragma once
#include <array>

#include "games/game_screen.h"

namespace theme1 {

// Game 4: send the balls into the boxes. Balls fall one after another into a chute; two
// switches send each one down the slope to the left box, straight into the middle box or down
// the slope to the right box. Yellow balls belong left, blue ones in the middle, red ones right.
class Game4 : public games::Game {
 public:
  enum Route { kLeft, kDown, kRight };
  static constexpr int kBalls = 30;          // ball bars lmt(1) .. lmt(30)
  static constexpr int kToWin = 24;          // right balls that win
  static constexpr int kBallLeft = 6350;     // the chute's middle, where every ball starts
  static constexpr int kBallTop = -975;      // above the visible part of the play area
  static constexpr int kSlowMs = 200;
  static constexpr int kFastMs = 1;          // as fast as the timer allows
  static constexpr int kArrowsFrom = 4000;   // a ball this low can no longer be steered
  static constexpr int kLanded = 6800;

  explicit Game4(games::GameScreen& screen);

  void Open() override;
  void Start() override;
  void RepeatBegins() override;
  void RepeatEnds() override;
  // Steers the falling ball into its own box, or into another, and waits until it lands.
  bool Answer(bool right, games::Hand& hand) override;

  void ArrowClick(Route route);
  void BallTick();

  // Controls, all inside pic4.
  ui::Control* ball1 = nullptr;
  ui::Control* zlut = nullptr;  // the three ball pictures, never shown
  ui::Control* modr = nullptr;
  ui::Control* cerv = nullptr;
  std::array<ui::Control*, 4> krab{};  // boxes krab1 .. krab3
  ui::Control* Line1 = nullptr;  // chute and slopes
  ui::Control* Line2 = nullptr;
  ui::Control* Line3 = nullptr;
  ui::Control* Line4 = nullptr;
  ui::Control* linLeft = nullptr;   // upper switch turned left
  ui::Control* linDown2 = nullptr;  // upper switch straight
  ui::Control* linRight = nullptr;  // lower switch turned right
  ui::Control* linDown = nullptr;   // lower switch straight
  ui::Control* Shape1 = nullptr;    // pivots
  ui::Control* Shape2 = nullptr;
  ui::Control* farrow = nullptr;
  std::array<ui::Control*, 3> arrow{};  // xleft1, xdown1, xright1, by route
  ui::Control* Frame4 = nullptr;
  std::array<ui::Control*, kBalls + 1> lmt{};
  ui::Timer* tball = nullptr;

  // State, fresh with every opening of the screen.
  int BallColour = 0;  // 1 yellow, 2 blue, 3 red
  bool RouteLeft = false, RouteDown = false, RouteRight = false;
  int FallStep = 200;
  int SideStep = 180;
  int BallCount = 0;
  int YellowRight = 0, BlueRight = 0, RedRight = 0;
  int BallsRight = 0;

 private:
  void SetRoute(Route route);
  bool OnRoute(Route route) const;
  void Disable(Route arrowOf);
  void Landed();

  games::GameScreen& f_;
  shell::Module1& m_;
};

}  // namespace theme1
