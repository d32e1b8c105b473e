#include "moments.h"

#include <stdexcept>
#include <tuple>

#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"

namespace previews {

namespace {

void Require(bool what, const std::string& otherwise) {
  if (!what) throw std::runtime_error(otherwise);
}

// Two right answers, a wrong one and a right one: green and red markers, and the next task in
// the instruction label.
void Game1Moment(Session& s) {
  auto& game = dynamic_cast<theme1::Game1&>(*s.screen().game());
  auto answer = [&](bool right) {
    const auto& task = theme1::Game1::kTable[s.screen().CurrentTask];
    const int member = right ? task.member : task.member % 4 + 1;
    s.Click(*game.pictures[task.kind][member]);
    s.Wait(right ? 300 : 1500);
  };
  answer(true);
  answer(true);
  answer(false);
  answer(true);
  Require(game.Game1TaskCount == 5, "game 1 did not reach its fifth task");
}

// Whether the head walks from where it is to the goal without touching a red square, stepping
// as the game steps it.
bool ClearWay(const theme1::Game2& g, int x, int y) {
  ui::Rect head = g.man->rect;
  for (int step = 0; step < 60; ++step) {
    const int d = theme1::Game2::kStep;
    head.left += head.left < x ? d : head.left > x ? -d : 0;
    head.top += head.top < y ? d : head.top > y ? -d : 0;
    for (int i = 1; i <= theme1::Game2::kSquares; ++i) {
      const ui::Rect& r = g.zpet[i]->rect;
      if (g.zpet[i]->visible && r.left < head.left + head.width && head.left < r.left + r.width &&
          r.top < head.top + head.height && head.top < r.top + r.height)
        return false;
    }
  }
  return true;
}

// A goal beyond the line of the task asked, with a clear way there.
std::pair<int, int> Beyond(const theme1::Game2& g, int side) {
  for (int along = 600; along < 9000; along += 150) {
    const std::pair<int, int> goals[4] = {{3000 + along, 150}, {60, along}, {3000 + along, 8800}, {13500, along}};
    const auto [x, y] = goals[side];
    if (ClearWay(g, x, y)) return goals[side];
  }
  throw std::runtime_error("no clear way for the head");
}

// One task answered, and the head on its way to the line of the next.
void Game2Moment(Session& s) {
  auto& game = dynamic_cast<theme1::Game2&>(*s.screen().game());
  auto [x, y] = Beyond(game, s.screen().CurrentTask);
  s.ClickInPlayArea(x, y);
  for (int t = 0; t < 100 && game.Game2TaskCount < 2; ++t) s.Wait(theme1::Game2::kStep / 2);
  Require(game.Game2TaskCount == 2, "game 2 did not reach its second task");
  std::tie(x, y) = Beyond(game, s.screen().CurrentTask);
  s.ClickInPlayArea(x, y);
  // Caught with its yellow face, which stands out on the black.
  s.Wait(500);
  for (int t = 0; t < 10 && game.man->picture != theme1::Game2::kBlink[0]; ++t) s.Wait(100);
  Require(game.man->picture == theme1::Game2::kBlink[0] && game.Game2TaskCount == 2, "the head did not set out");
}

// The man walks down his corridor and turns left into the maze.
void Game3Moment(Session& s) {
  auto& game = dynamic_cast<theme1::Game3&>(*s.screen().game());
  s.Click(*game.arrows[theme1::Game3::kDown]);
  s.Wait(16 * theme1::Game3::kSpeeds[4]);
  s.Click(*game.arrows[theme1::Game3::kLeft]);
  s.Wait(9 * theme1::Game3::kSpeeds[4] + 5);
  Require(game.stand->rect.left < theme1::Game3::kStartLeft, "the little man did not walk");
}

// Five balls sent home, and the sixth falling into the chute.
void Game4Moment(Session& s) {
  auto& game = dynamic_cast<theme1::Game4&>(*s.screen().game());
  constexpr theme1::Game4::Route kHome[4] = {theme1::Game4::kDown, theme1::Game4::kLeft,
                                             theme1::Game4::kDown, theme1::Game4::kRight};
  for (int ball = 1; ball <= 5; ++ball) {
    s.Click(*game.arrow[kHome[game.BallColour]]);
    for (int t = 0; t < 1000 && game.BallCount < ball; ++t) s.Wait(15);
  }
  Require(game.BallsRight == 5, "game 4 did not send five balls home");
  s.Wait(11 * theme1::Game4::kSlowMs);
}

}  // namespace

Session::Session(int game, const std::string& programFolder)
    : module_(desktop_, shell::Services{&sound_, &display_, &store_, &random_, &beeper_, programFolder}) {
  menu_ = &desktop_.Create<menu::FrmUvod>(module_);
  menu_->Load();
  desktop_.Show(*menu_);
  Click(*menu_->tema[1]);
  Click(*menu_->info[game]);
  Click(*menu_->vstup);
  screen_ = dynamic_cast<theme1::Form1*>(desktop_.Active());
  Require(screen_ != nullptr, "Enter did not open the game screen");
  Wait(1000);
  Click(*screen_->Command2);
  Require(!screen_->Command2->enabled, "Start was not pressed");
}

void Session::Click(const ui::Control& c) {
  int x, y;
  c.WindowOrigin(x, y);
  const int px = (x + c.rect.width / 2) / ui::kTwipsPerPixel, py = (y + c.rect.height / 2) / ui::kTwipsPerPixel;
  desktop_.MouseDown(px, py, ui::MouseButton::Left);
  desktop_.MouseUp(px, py, ui::MouseButton::Left);
}

void Session::ClickInPlayArea(int x, int y) {
  int ax, ay;
  screen_->pic[module_.CurrentGame]->WindowOrigin(ax, ay);
  const int px = (ax + x) / ui::kTwipsPerPixel, py = (ay + y) / ui::kTwipsPerPixel;
  desktop_.MouseDown(px, py, ui::MouseButton::Left);
  desktop_.MouseUp(px, py, ui::MouseButton::Left);
}

std::unique_ptr<Session> PlayToMoment(int game, const std::string& programFolder) {
  auto s = std::make_unique<Session>(game, programFolder);
  switch (game) {
    case 1: Game1Moment(*s); break;
    case 2: Game2Moment(*s); break;
    case 3: Game3Moment(*s); break;
    case 4: Game4Moment(*s); break;
    default: throw std::runtime_error("theme 1 has no game " + std::to_string(game));
  }
  return s;
}

}  // namespace previews
