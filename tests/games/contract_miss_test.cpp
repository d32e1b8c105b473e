// After a miss the child sees the answer: through the pause that follows a wrong answer, the
// right card or spot stays marked (ringed, or on a green ground) with its picture shown, long
// enough to take in and never gone for more than a blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract.h"
#include "games/kinds/choose.h"
#include "games/kinds/pairs.h"

namespace {

using namespace contract;

constexpr int kSampleMs = 100;
constexpr int kShownAtLeastMs = 1500;
constexpr int kLongestGapMs = 300;
constexpr const char* kRing = "pics/t6/ring.png";

// A hand that only notes where a player would answer: the points it clicks and whether it drags.
struct Noting : games::Hand {
  std::vector<std::pair<int, int>> clicks;
  bool dragged = false;
  void Click(int x, int y) override { clicks.emplace_back(x, y); }
  void Drag(int, int, int, int) override { dragged = true; }
  void Wait(int) override {}
};

struct Miss : Contract {
  // Whether a control drawn at a canvas point marks the answer there: a ring around it, or a
  // green ground under it.
  static bool Marks(const ui::Control& c, int x, int y) {
    if (!c.ReallyVisible()) return false;
    int ox, oy;
    c.WindowOrigin(ox, oy);
    const int px = x * ui::kTwipsPerPixel, py = y * ui::kTwipsPerPixel;
    if (px < ox || py < oy || px >= ox + c.rect.width || py >= oy + c.rect.height) return false;
    return c.picture == kRing || (!c.transparent && c.kind == ui::Kind::Label && c.backColor == kGreen);
  }
  bool Marked(int x, int y) {
    for (const auto& c : screen->playArea().children())
      if (Marks(*c, x, y)) return true;
    return false;
  }
  // A card game shows the right card's own picture, face up.
  bool PictureShown() {
    auto* choose = dynamic_cast<games::kinds::Choose*>(&Game());
    if (!choose) return true;
    for (size_t i = 0; i < choose->board().size(); ++i) {
      const games::kinds::Card& c = choose->board()[i];
      if (!c.right || !*c.picture) continue;
      const std::string& shown = choose->pictures[i]->picture;
      const bool own = shown == c.picture || std::count(c.spoken.begin(), c.spoken.end(), shown) > 0;
      if (!choose->pictures[i]->ReallyVisible() || !own) return false;
    }
    return true;
  }
};

// Sampled every 100 ms through the pause after a wrong answer, the right answer is marked with
// its picture shown for 1.5 s or more in all, and never unmarked for more than 0.3 s at a time.
TEST_P(Miss, TheRightAnswerStaysInSightThroughThePause) {
  if (GetParam().theme == 1) GTEST_SKIP() << "theme 1 keeps the timing of its own games";
  if (dynamic_cast<games::kinds::Pairs*>(&Game())) GTEST_SKIP() << "a pairs game has no right card to show";
  Click(*screen->Command2);
  Noting where;
  for (int t = 0; t < 200 && !Game().Answer(true, where); ++t) w.desktop.Advance(kSampleMs);
  if (where.dragged) GTEST_SKIP() << "its answer is a drop: the rules of dropping cover it";
  ASSERT_FALSE(where.clicks.empty());
  ASSERT_NE(screen->round(), nullptr);

  games::DesktopHand hand(w.desktop, 0);
  ASSERT_TRUE(Game().Answer(false, hand));
  ASSERT_TRUE(screen->round()->pausing());
  int shownMs = 0, gapMs = 0, longestGapMs = 0, pauseMs = 0;
  while (screen->round()->pausing() && pauseMs < 10000) {
    bool shown = PictureShown();
    for (const auto& [x, y] : where.clicks) shown = shown && Marked(x, y);
    shownMs += shown ? kSampleMs : 0;
    gapMs = shown ? 0 : gapMs + kSampleMs;
    longestGapMs = std::max(longestGapMs, gapMs);
    w.desktop.Advance(kSampleMs);
    pauseMs += kSampleMs;
  }
  EXPECT_GE(shownMs, kShownAtLeastMs) << "pause of " << pauseMs << " ms";
  EXPECT_LE(longestGapMs, kLongestGapMs);
}

INSTANTIATE_TEST_SUITE_P(Catalog, Miss, ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()), Name);

}  // namespace
