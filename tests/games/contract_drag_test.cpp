// What every game whose pieces are dragged keeps with a child's hand and eye: after a wrong
// drop only the place the piece belongs on is marked, long enough to be seen; a drop counts
// where the pointer is let go, whichever part of the piece was taken; and a piece can be taken
// anywhere in a square of about 60 px around its middle, however thin its picture.
#include <gtest/gtest.h>

#include "contract.h"
#include "games/kinds/drag.h"

namespace {

using games::kinds::Drag;
constexpr int kPx = ui::kTwipsPerPixel;

struct Dragging : contract::Contract {
  Drag* drag = nullptr;
  void SetUp() override {
    Contract::SetUp();
    drag = dynamic_cast<Drag*>(&Game());
  }
  // Start pressed, then wait until the task takes answers.
  void Begin(games::DesktopHand& hand) {
    Click(*screen->Command2);
    for (int i = 0; i < 200 && !screen->TakesInput(); ++i) hand.Wait(50);
    ASSERT_TRUE(screen->TakesInput());
  }
  int Owner(int place) const {
    const int same = drag->board().places[place].same;
    return same >= 0 ? same : place;
  }
  // A point of a rect of the play area as a canvas pixel, at fractions fx, fy of its size, kept
  // 3 px inside it.
  void At(const ui::Rect& r, int fx, int fy, int& x, int& y) {
    int ox, oy;
    screen->playArea().WindowOrigin(ox, oy);
    const int left = (ox + r.left) / kPx, top = (oy + r.top) / kPx, w = r.width / kPx, h = r.height / kPx;
    x = std::clamp(left + w * fx / 2, left + 3, left + w - 4);
    y = std::clamp(top + h * fy / 2, top + 3, top + h - 4);
  }
  // The first piece still to be laid on a place, or -1.
  int Loose() const {
    const Drag::Board& b = drag->board();
    for (size_t p = 0; p < b.pieces.size(); ++p)
      if (b.pieces[p].target >= 0 && drag->pieces[p]->rect.left == b.pieces[p].home.left &&
          drag->pieces[p]->rect.top == b.pieces[p].home.top)
        return static_cast<int>(p);
    return -1;
  }
};

TEST_P(Dragging, AfterAWrongDropOnlyThePlaceThePieceBelongsOnIsShown) {
  if (!drag) GTEST_SKIP() << "no pieces dragged by the dragging engine";
  if (drag->done) GTEST_SKIP() << "judged by a count, not by a place";
  if (drag->Recolours()) GTEST_SKIP() << "a drop paints the place; the painter's own test shows the place asked";
  games::DesktopHand hand(w.desktop);
  Begin(hand);
  const int p = Loose();
  ASSERT_GE(p, 0);
  const Drag::Board& b = drag->board();
  const int target = b.pieces[p].target;
  int wrong = 0;
  while (wrong < static_cast<int>(b.places.size()) && Owner(wrong) == target) ++wrong;
  ASSERT_LT(wrong, static_cast<int>(b.places.size()));
  int fx, fy, tx, ty;
  At(drag->pieces[p]->rect, 1, 1, fx, fy);
  At(b.places[wrong].place, 1, 1, tx, ty);
  hand.Drag(fx, fy, tx, ty);
  ASSERT_EQ(Count(contract::kRed), 1);
  int shownMs = 0;
  bool onItsPlace = false;
  for (int t = 0; t < 10000 && screen->round()->pausing(); t += 50) {
    for (size_t i = 0; i < b.places.size(); ++i) {
      EXPECT_EQ(drag->rings[i]->visible, Owner(static_cast<int>(i)) == target) << "place " << i << " at " << t << " ms";
      if (*b.places[i].picture) {
        EXPECT_TRUE(drag->places[i]->visible) << "place " << i << " at " << t << " ms";
      }
    }
    shownMs += drag->rings[target]->visible ? 50 : 0;
    const ui::Rect& r = drag->pieces[p]->rect;
    const ui::Rect& s = b.places[target].place;
    const int cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    onItsPlace |= cx >= s.left && cx < s.left + s.width && cy >= s.top && cy < s.top + s.height;
    hand.Wait(50);
  }
  EXPECT_GE(shownMs, 1500);
  EXPECT_TRUE(onItsPlace) << "the piece is shown on the place it belongs on";
  for (ui::Control* r : drag->rings) EXPECT_FALSE(r->visible);
}

// Each piece is taken at a point 3 px inside one of its corners, at its middle and at the middle
// of an edge, and let go with the pointer on the middle of its place: every drop is right.
TEST_P(Dragging, JudgesADropWhereThePointerIsLetGoWhereverThePieceWasTaken) {
  if (!drag) GTEST_SKIP() << "no pieces dragged by the dragging engine";
  static constexpr int kGrabs[][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}, {1, 0}, {0, 1}};
  games::DesktopHand hand(w.desktop);
  Begin(hand);
  int greens = 0;
  for (const auto& g : kGrabs) {
    for (int i = 0; i < 100 && !screen->TakesInput() && !screen->over(); ++i) hand.Wait(50);
    if (screen->over()) break;
    const int p = Loose();
    ASSERT_GE(p, 0);
    const Drag::Board& b = drag->board();
    const ui::Rect home = b.pieces[p].home;
    int fx, fy, tx, ty;
    At(drag->pieces[p]->rect, g[0], g[1], fx, fy);
    At(b.places[b.pieces[p].target].place, 1, 1, tx, ty);
    hand.Drag(fx, fy, tx, ty);
    hand.Wait(300);
    EXPECT_EQ(Count(contract::kRed), 0) << "taken at " << g[0] << "," << g[1];
    if (drag->done) {
      // Put into the basket: it is no longer at home.
      EXPECT_NE(drag->pieces[p]->rect.top, home.top) << "taken at " << g[0] << "," << g[1];
      continue;
    }
    const bool moved = drag->pieces[p]->rect.left != home.left || drag->pieces[p]->rect.top != home.top;
    EXPECT_TRUE(moved || Count(contract::kGreen) > greens) << "taken at " << g[0] << "," << g[1];
    greens = Count(contract::kGreen);
  }
}

// A press anywhere in a 58 x 58 px square around a piece's middle takes that piece, in every
// task's board.
TEST_P(Dragging, EveryPieceCanBeTakenInASquareOfSixtyPixels) {
  if (!drag) GTEST_SKIP() << "no pieces dragged by the dragging engine";
  static constexpr int kAround[][2] = {{-29, -29}, {29, -29}, {-29, 29}, {29, 29}, {0, -29}, {0, 29}, {-29, 0}, {29, 0}};
  games::DesktopHand hand(w.desktop);
  Begin(hand);
  for (int task = 0; task < 8 && !screen->over(); ++task) {
    for (int i = 0; i < 100 && !screen->TakesInput() && !screen->over(); ++i) hand.Wait(50);
    for (size_t p = 0; p < drag->board().pieces.size(); ++p) {
      int mx, my;
      games::Hand::Middle(*drag->pieces[p], mx, my);
      for (const auto& d : kAround) {
        const ui::Control* hit = w.desktop.HitTest(mx + d[0], my + d[1]);
        EXPECT_TRUE(hit == drag->pieces[p] || hit == drag->grips[p])
            << "piece " << p << " of task " << screen->round()->current() << " at " << d[0] << "," << d[1] << ": "
            << (hit ? hit->name : "nothing");
      }
    }
    Give(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, Dragging, ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()),
                         contract::Name);

}  // namespace
