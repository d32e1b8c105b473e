// The fixture of the contract every game of the catalog keeps: a game opened from the menu on
// the seeded random numbers, and what its screen shows. Each rule of the contract is a test
// file of its own over the whole catalog.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fakes.h"
#include "game_session.h"
#include "games/catalog.h"
#include "games/desktop_hand.h"

namespace contract {

using ui::colors::kGreen, ui::colors::kRed;

struct Contract : ::testing::TestWithParam<games::CatalogRow>, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(GetParam().game, GetParam().theme);
  }
  games::Game& Game() { return *screen->game(); }
  int Count(ui::Color c) const {
    int n = 0;
    for (int i = 1; i <= games::GameScreen::kMarkers; ++i) n += screen->indicat[i]->visible && screen->indicat[i]->backColor == c;
    return n;
  }
  // Answers as a child does until the game takes the answer, then lets its pause pass.
  void Give(bool right) {
    games::DesktopHand hand(w.desktop);
    bool taken = false;
    for (int t = 0; t < 200 && !taken && !screen->over(); ++t) {
      taken = Game().Answer(right, hand);
      if (!taken) hand.Wait(100);
    }
    ASSERT_TRUE(taken || screen->over());
    hand.Wait(1500);
  }
  // The strokes of ticks and crosses shown over the markers.
  int Strokes() const {
    int n = 0;
    for (const auto& c : screen->Frame2->children()) n += c->kind == ui::Kind::Line && c->visible;
    return n;
  }
  // Where every piece of the play area stands and how it looks.
  std::string Pieces() {
    std::string s;
    for (const auto& c : screen->playArea().children())
      s += c->name + std::to_string(c->rect.left) + "," + std::to_string(c->rect.top) + c->picture +
           std::to_string(c->tint) + std::to_string(c->backColor) + (c->visible ? "v " : "h ");
    return s;
  }
  std::string Cell() { return w.store.Get(rating::Form12::CellName(GetParam().theme, GetParam().game)); }
};

// A game of the catalog as the tests name it: t3g2.
inline std::string Name(const ::testing::TestParamInfo<games::CatalogRow>& p) {
  return "t" + std::to_string(p.param.theme) + "g" + std::to_string(p.param.game);
}

}  // namespace contract

namespace games {
// A failing case names its game rather than dumping the row's bytes.
inline void PrintTo(const CatalogRow& row, std::ostream* os) {
  *os << "t" << row.theme << "g" << row.game << " (" << row.sheet.Introduction() << ")";
}
}  // namespace games
