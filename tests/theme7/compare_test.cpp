// Comparing sizes and amounts: each thing fits its card, and on the plates and in the baskets
// how crowded a dish looks does not tell where there are more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"

namespace {

using games::kinds::Card;

// Plays a game of theme 7 to its end, right every time, and gives the board of each task
// asked, by its sentence.
struct Theme7 : ::testing::Test, fakes::GameSession {
  std::map<std::string, std::vector<Card>> Boards(int game) {
    w.random.seeded = true;
    Open(game, 7);
    Click(*screen->Command2);
    games::DesktopHand hand(w.desktop);
    std::map<std::string, std::vector<Card>> boards;
    for (int t = 0; t < 12; ++t) {
      auto* choose = dynamic_cast<games::kinds::Choose*>(screen->game());
      if (!choose || !choose->asking()) break;
      // Every task of these games begins so; the caption may still hold the introduction.
      if (screen->lSound->caption.starts_with("Klikni")) boards[screen->lSound->caption] = choose->board();
      if (!choose->Answer(true, hand)) break;
    }
    return boards;
  }
};

// 7.1: the biggest dog and cake were wider than their cards; every picture stands inside its
// card with a margin all round.
TEST_F(Theme7, EachThingFitsItsCard) {
  const auto boards = Boards(1);
  EXPECT_EQ(boards.size(), 8u);
  constexpr int kMargin = 8 * ui::kTwipsPerPixel;
  for (const auto& [task, board] : boards)
    for (const Card& c : board) {
      SCOPED_TRACE(task + " " + c.picture);
      EXPECT_GE(c.art.left, kMargin);
      EXPECT_GE(c.art.top, kMargin);
      EXPECT_LE(c.art.left + c.art.width, c.place.width - kMargin);
      EXPECT_LE(c.art.top + c.art.height, c.place.height - kMargin);
    }
}

// Where things may lie on a dish, as its drawing has it (260 pixels wide): the plate's white
// middle, the basket's woven floor, the frame's pale ground.
struct Ground {
  const char* picture;
  double drawn, cx, cy, rx, ry;
  bool square;
};
constexpr Ground kGrounds[] = {{"pics/t7/talir.png", 260, 130, 130, 90.5, 90.5, false},
                               {"pics/t7/kosik.png", 260, 130, 124, 108.5, 44.5, false},
                               {"pics/t7/ramecek.png", 200, 100, 100, 76.5, 76.5, true}};

struct Thing {
  double x, y, r;  // middle and half the size, pixels
};

// 7.2: every thing lies wholly on its dish's ground, never on a rim or a handle, and never on
// another; the dish with the most is the densest in about half the tasks, not in all.
TEST_F(Theme7, ThingsLieApartOnTheGroundAndCrowdingDoesNotTell) {
  const auto boards = Boards(2);
  EXPECT_EQ(boards.size(), 8u);
  int mostIsDensest = 0;
  for (const auto& [task, board] : boards) {
    SCOPED_TRACE(task);
    std::vector<const Card*> dishes;
    std::vector<Thing> things;
    for (const Card& c : board) {
      const std::string picture = c.picture;
      if (picture.find("item_") != std::string::npos)
        things.push_back({(c.place.left + c.place.width / 2.0) / ui::kTwipsPerPixel,
                          (c.place.top + c.place.height / 2.0) / ui::kTwipsPerPixel,
                          c.place.width / 2.0 / ui::kTwipsPerPixel});
      else if (!picture.empty())
        dishes.push_back(&c);
    }
    for (size_t a = 0; a < things.size(); ++a)
      for (size_t b = a + 1; b < things.size(); ++b)
        EXPECT_GE(std::hypot(things[a].x - things[b].x, things[a].y - things[b].y), things[a].r + things[b].r)
            << "two things overlap";
    // Each thing on the dish it lies in, and wholly on its ground.
    std::vector<std::vector<Thing>> on(dishes.size());
    for (const Thing& t : things) {
      size_t d = 0;
      while (d < dishes.size() && !(t.x * ui::kTwipsPerPixel >= dishes[d]->place.left &&
                                    t.x * ui::kTwipsPerPixel < dishes[d]->place.left + dishes[d]->place.width &&
                                    t.y * ui::kTwipsPerPixel >= dishes[d]->place.top &&
                                    t.y * ui::kTwipsPerPixel < dishes[d]->place.top + dishes[d]->place.height))
        ++d;
      ASSERT_LT(d, dishes.size()) << "a thing off every dish";
      on[d].push_back(t);
      const Ground* g = nullptr;
      for (const Ground& k : kGrounds)
        if (std::string(k.picture) == dishes[d]->picture) g = &k;
      ASSERT_NE(g, nullptr) << dishes[d]->picture;
      const double scale = dishes[d]->place.width / ui::kTwipsPerPixel / g->drawn;
      const double cx = dishes[d]->place.left / ui::kTwipsPerPixel + g->cx * scale;
      const double cy = dishes[d]->place.top / ui::kTwipsPerPixel + g->cy * scale;
      for (int k = 0; k < 72; ++k) {
        const double x = (t.x + t.r * std::cos(k * std::numbers::pi / 36) - cx) / (g->rx * scale);
        const double y = (t.y + t.r * std::sin(k * std::numbers::pi / 36) - cy) / (g->ry * scale);
        EXPECT_LE(g->square ? std::max(std::abs(x), std::abs(y)) : x * x + y * y, 1.0)
            << "a thing reaches off the ground of " << dishes[d]->picture;
      }
    }
    // How crowded each dish of the task looks: its things over the room they take.
    int most = -1, densest = -1;
    double best = 0;
    for (size_t d = 0; d < dishes.size(); ++d) {
      if (std::string(dishes[d]->picture) == "pics/t7/ramecek.png" || on[d].empty()) continue;
      double mx = 0, my = 0, reach = 0;
      for (const Thing& t : on[d]) mx += t.x / on[d].size(), my += t.y / on[d].size();
      for (const Thing& t : on[d]) reach = std::max(reach, std::hypot(t.x - mx, t.y - my) + t.r);
      const double density = on[d].size() / (reach * reach);
      if (most < 0 || on[d].size() > on[most].size()) most = static_cast<int>(d);
      if (density > best) best = density, densest = static_cast<int>(d);
    }
    mostIsDensest += most == densest;
  }
  EXPECT_GE(mostIsDensest, 3);
  EXPECT_LE(mostIsDensest, 5);
}

}  // namespace
