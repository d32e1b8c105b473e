#include "moments.h"

#include <stdexcept>

#include "games/desktop_hand.h"
#include "theme1/game3/game3.h"

namespace previews {

namespace {

void Require(bool what, const std::string& otherwise) {
  if (!what) throw std::runtime_error(otherwise);
}

}  // namespace

Session::Session(int theme, int game, const std::string& programFolder)
    : module_(desktop_, shell::Services{&sound_, &display_, &store_, &random_, &beeper_, programFolder}) {
  menu_ = &desktop_.Create<menu::FrmUvod>(module_);
  menu_->Load();
  desktop_.Show(*menu_);
  Click(*menu_->tema[theme]);
  Click(*menu_->info[game]);
  Click(*menu_->vstup);
  screen_ = dynamic_cast<games::GameScreen*>(desktop_.Active());
  Require(screen_ != nullptr, "Enter did not open the game screen");
  Wait(1000);
  Click(*screen_->Command2);
  Require(!screen_->Command2->enabled, "Start was not pressed");
}

void Session::Click(const ui::Control& c) { games::DesktopHand(desktop_).ClickOn(c); }

// Two right answers, a wrong one and a right one, each waited out, then the start of one more
// caught a moment after it began: the head or the man on his way, a ball falling.
std::unique_ptr<Session> PlayToMoment(const games::CatalogRow& row, const std::string& programFolder) {
  auto s = std::make_unique<Session>(row.theme, row.game, programFolder);
  games::Game& game = *s->screen().game();
  games::DesktopHand hand(s->desktop());
  const bool plan[4] = {true, true, false, true};
  for (bool right : plan) {
    for (int t = 0; t < 100 && !game.Answer(right, hand); ++t) hand.Wait(100);
    hand.Wait(1500);
  }
  Require(!s->screen().over(), "the game ended before its preview");
  if (auto* three = dynamic_cast<theme1::Game3*>(&game)) {
    // The man walks down his corridor and turns left into the walls.
    s->Click(*three->arrows[theme1::Game3::kDown]);
    s->Wait(16 * theme1::Game3::kSpeeds[4]);
    s->Click(*three->arrows[theme1::Game3::kLeft]);
    s->Wait(9 * theme1::Game3::kSpeeds[4] + 5);
    return s;
  }
  games::DesktopHand briefly(s->desktop(), 600);
  game.Answer(true, briefly);
  return s;
}

}  // namespace previews
