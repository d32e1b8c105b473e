// The memory games: the pexeso's pairs, moves and ends, and boards that are shown, then hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/pairs.h"
#include "pupils/pupil_pictures.h"

namespace {

using ui::colors::kGreen, ui::colors::kRed;
constexpr ui::Color kLeft = games::kinds::Pairs::kMoveLeft, kSpent = games::kinds::Pairs::kMoveSpent;

struct Pexeso : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(1, 6);
    Click(*screen->Command2);
    game = dynamic_cast<games::kinds::Pairs*>(screen->game());
    ASSERT_NE(game, nullptr);
  }
  // Two cards of pair p, or one of pair p and one of another.
  std::pair<size_t, size_t> Cards(int p, bool samePair) const {
    size_t a = 99, b = 99;
    for (size_t i = 0; i < game->dealt().size(); ++i)
      if (game->dealt()[i].pair == p && !game->faceUp(i) && a == 99) a = i;
    for (size_t i = 0; i < game->dealt().size(); ++i)
      if (i != a && !game->faceUp(i) && (game->dealt()[i].pair == p) == samePair && b == 99) b = i;
    return {a, b};
  }
  void Turn(size_t i) { Click(*game->cards[i]); }
  int Bars(ui::Color c) const {
    int n = 0;
    for (const ui::Control* b : game->bars) n += b->backColor == c;
    return n;
  }
  games::kinds::Pairs* game = nullptr;
};

// Each card says its name as it turns; a pair stays up and greens a marker; two of different
// pairs stay up 1.2 s, take no clicks meanwhile, and turn back; every move spends a bar.
TEST_F(Pexeso, PairsStayOthersTurnBackAndEveryMoveSpendsABar) {
  EXPECT_EQ(Markers(), "YYYYYY");
  EXPECT_EQ(Bars(kLeft), 18);
  auto [a, b] = Cards(0, true);
  Turn(a);
  EXPECT_EQ(LastPlayed(), Local(game->dealt()[a].clip));
  EXPECT_EQ(game->faces[a]->picture, game->dealt()[a].picture);
  Turn(b);
  EXPECT_TRUE(game->faceUp(a) && game->faceUp(b));
  EXPECT_EQ(Markers(), "GYYYYY");
  EXPECT_EQ(Bars(kSpent), 1);

  auto [c, d] = Cards(1, false);
  Turn(c);
  Turn(d);
  EXPECT_EQ(Bars(kSpent), 2);
  EXPECT_EQ(Markers(), "GYYYYY");  // a miss is no fault
  const auto [e, f] = Cards(2, true);
  Turn(e);  // held while the two are up
  EXPECT_FALSE(game->faceUp(e));
  w.desktop.Advance(1150);
  EXPECT_TRUE(game->faceUp(c) && game->faceUp(d));
  w.desktop.Advance(100);
  EXPECT_FALSE(game->faceUp(c) || game->faceUp(d));
  EXPECT_EQ(game->faces[c]->picture, "pics/t6/back.png");
  EXPECT_TRUE(game->faceUp(a) && game->faceUp(b));
  Turn(a);  // a card up already is no move
  EXPECT_EQ(Bars(kSpent), 2);
}

// Lost when the eighteenth move is spent with pairs still hidden; won when the last pair is
// found with the last move.
TEST_F(Pexeso, TheMovesEndTheGame) {
  for (int m = 0; m < 17; ++m) {
    const auto [a, b] = Cards(m % 6, false);
    Turn(a);
    Turn(b);
    w.desktop.Advance(1300);
  }
  EXPECT_FALSE(screen->over());
  const auto [a, b] = Cards(0, false);
  Turn(a);
  Turn(b);
  w.desktop.Advance(1300);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(w.store.Get("t61"), "0");
  EXPECT_EQ(Markers(), "YYYYYY");
  // Eighteen moves used up, none of them a wrong answer.
  EXPECT_EQ(Bars(kSpent), 18);
  EXPECT_EQ(Bars(kRed), 0);
  EXPECT_EQ(LastPlayed(), Local("\\sound\\gznovu.mp3"));
}

TEST_F(Pexeso, TheLastPairOnTheLastMoveWins) {
  for (int m = 0; m < 12; ++m) {
    const auto [a, b] = Cards(m % 6, false);
    Turn(a);
    Turn(b);
    w.desktop.Advance(1300);
  }
  for (int p = 0; p < 6; ++p) {
    const auto [a, b] = Cards(p, true);
    Turn(a);
    Turn(b);
  }
  EXPECT_EQ(Bars(kSpent), 18);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(w.store.Get("t61"), "1");
}

// The last card's name is heard to its end before the praise; a game left meanwhile never
// gives the praise later.
TEST_F(Pexeso, ThePraiseWaitsForTheLastCardsName) {
  for (const auto& picture : pupils::kPupilPictures)
    w.module.clipDurations["sound/pupils/" + std::string(picture.id) + ".mp3"] = 800;
  w.sound.clock = &w.desktop.clock();
  w.sound.lengthOf = [](const std::string&) { return 800; };
  auto winAndLeave = [&](const ui::Control* leave) {
    for (int p = 0; p < 6; ++p) {
      const auto [a, b] = Cards(p, true);
      Turn(a);
      w.desktop.Advance(900);
      Turn(b);
      if (p < 5) w.desktop.Advance(900);
    }
    const std::string last = LastPlayed();
    EXPECT_TRUE(screen->over());
    w.desktop.Advance(790);
    EXPECT_EQ(LastPlayed(), last);
    if (leave) Click(*leave);
    w.desktop.Advance(20);
    return last;
  };
  const std::string last = winAndLeave(nullptr);
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
  EXPECT_TRUE(w.sound.stopped.empty() || w.sound.stopped.back() != last);

  // The same again, left for the menu before the name has ended.
  Click(*screen->ngame);
  screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
  Click(*screen->Command2);
  game = dynamic_cast<games::kinds::Pairs*>(screen->game());
  const auto played = w.sound.played.size();
  winAndLeave(screen->Command5);
  w.desktop.Advance(5000);
  EXPECT_EQ(std::count(w.sound.played.begin() + played, w.sound.played.end(), Local("\\sound\\goodapl.mp3")), 0);
}

struct Shown : ::testing::Test, fakes::GameSession {
  games::kinds::Choose& Game() { return *dynamic_cast<games::kinds::Choose*>(screen->game()); }
  // The index of a visible, clickable card that answers right or wrong.
  size_t CardOf(bool right) {
    for (size_t i = 0; i < Game().board().size(); ++i) {
      const auto& c = Game().board()[i];
      if (c.right == right && c.clickable && Game().cards[i]->visible) return i;
    }
    ADD_FAILURE() << "no such card";
    return 0;
  }
};

// What vanished: the board is shown and spoken; no click is taken while it is shown or under
// the curtain; then the row comes back without one picture and the question is asked.
TEST_F(Shown, WhatVanishedTakesNoClickUntilTheQuestion) {
  w.random.seeded = true;
  Open(2, 6);
  Click(*screen->Command2);
  EXPECT_EQ(screen->lSound->caption, "Dobře si prohlédni obrázky.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s6\\g2_show.mp3"));
  const size_t shown = std::count_if(Game().cards.begin(), Game().cards.end(), [](auto* c) { return c->visible; });
  EXPECT_EQ(shown, 3u);  // the easy band shows three
  for (ui::Control* c : Game().cards)
    if (c->visible) Click(*c);
  w.desktop.Advance(4050);
  EXPECT_TRUE(Game().curtain->visible);
  EXPECT_FALSE(Game().asking());
  w.desktop.Advance(1000);
  EXPECT_FALSE(Game().curtain->visible);
  ASSERT_TRUE(Game().asking());
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(screen->lSound->caption, "Který obrázek zmizel? Klikni na něj dole.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s6\\g2_ask.mp3"));
  // Two left in the row, three to choose from below.
  const size_t asked = std::count_if(Game().cards.begin(), Game().cards.end(), [](auto* c) { return c->visible; });
  EXPECT_EQ(asked, 5u);
  Click(*Game().cards[CardOf(true)]);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
}

// Where was it: the cards turn face down; the one chosen turns up, and after a wrong choice the
// right one turns up and blinks.
TEST_F(Shown, WhereWasItTurnsTheCardsDownAndUp) {
  w.random.seeded = true;
  Open(3, 6);
  Click(*screen->Command2);
  w.desktop.Advance(4050);
  ASSERT_TRUE(Game().asking());
  for (size_t i = 0; i < Game().board().size(); ++i) EXPECT_EQ(Game().pictures[i]->picture, "pics/t6/back.png");
  const size_t wrong = CardOf(false), right = CardOf(true);
  Click(*Game().cards[wrong]);
  EXPECT_EQ(Game().pictures[wrong]->picture, Game().board()[wrong].picture);
  EXPECT_EQ(Game().pictures[right]->picture, Game().board()[right].picture);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  w.desktop.Advance(200);
  EXPECT_EQ(Game().cards[right]->backColor, kGreen);
}

// The question of where a picture was is heard to its end: a card clicked while it is spoken
// is not taken, and a sign says to listen.
TEST_F(Shown, WhereWasItHoldsClicksWhileTheQuestionIsSpoken) {
  w.random.seeded = true;
  for (int n = 1; n <= 8; ++n) w.module.clipDurations["sound/s6/g3_0" + std::to_string(n) + ".mp3"] = 1500;
  Open(3, 6);
  Click(*screen->Command2);
  w.desktop.Advance(4000);
  ASSERT_TRUE(Game().asking());
  EXPECT_TRUE(screen->listenSign->visible);
  Click(*Game().cards[CardOf(true)]);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  w.desktop.Advance(1500);
  EXPECT_FALSE(screen->listenSign->visible);
  Click(*Game().cards[CardOf(true)]);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
}

}  // namespace
