// The painter: pots dragged with the mouse onto the parts of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "theme2/colours.h"
#include "theme2/malir_scene.h"

namespace {

using theme2::kTint;
constexpr int kPx = ui::kTwipsPerPixel;
// Task k's paint and the part it names (the index of its layer in the scene's table).
constexpr theme2::Colour kTaskColour[8] = {theme2::kZluty,  theme2::kZeleny, theme2::kCerveny,  theme2::kModry,
                                           theme2::kHnedy,  theme2::kCerny,  theme2::kOranzovy, theme2::kFialovy};
constexpr int kTaskPart[8] = {5, 6, 0, 2, 1, 3, 4, 7};
constexpr int kKomin = 3, kSlunce = 5;

struct Painter : fakes::GameSession {
  void Begin() {
    w.random.seeded = true;
    Open(4, 2);
    Click(*screen->Command2);
  }
  ui::Control& Pot(int k) { return *screen->playArea().Find("piece", k); }
  ui::Control& Part(int r) { return *screen->playArea().Find("place", r); }
  int Task() const { return screen->CurrentTask; }
  // A point of the drawing on the canvas.
  std::pair<int, int> OnCanvas(theme2::ScenePoint p) {
    int ox, oy;
    screen->playArea().Find("sheet", 0)->WindowOrigin(ox, oy);
    return {ox / kPx + static_cast<int>(p.x), oy / kPx + static_cast<int>(p.y)};
  }
  // Pot k taken at (dx, dy) pixels from its top left and released with the pointer at p.
  void Paint(int k, int dx, int dy, theme2::ScenePoint p) {
    games::DesktopHand hand(w.desktop);
    int ox, oy;
    Pot(k).WindowOrigin(ox, oy);
    const auto [x, y] = OnCanvas(p);
    hand.Drag(ox / kPx + dx, oy / kPx + dy, x, y);
  }
  // The part that shows the paint c, or -1.
  int PartShowing(ui::Color c) {
    int found = -1;
    for (int r = 0; r < 8; ++r)
      if (Part(r).tint == c) found = found < 0 ? r : -2;
    return found;
  }
  void Wait(int ms) { games::DesktopHand(w.desktop).Wait(ms); }
  // Right answers until task k is given.
  void SolveUntil(int k) {
    games::DesktopHand hand(w.desktop);
    for (int i = 0; i < 8 && Task() != k; ++i) {
      ASSERT_TRUE(screen->game()->Answer(true, hand));
      Wait(700);
    }
    ASSERT_EQ(Task(), k);
  }
};

struct PainterTest : ::testing::Test, Painter {
  void SetUp() override { Begin(); }
};

// A drop on no part is a slip of the hand: the pot glides home, nothing is judged, and the
// next drag is taken as before.
TEST_F(PainterTest, ADropOnEmptyGroundGlidesHomeAndCostsNothing) {
  games::DesktopHand hand(w.desktop);
  const auto [x, y] = Middle(Pot(Task()));
  const ui::Rect home = Pot(Task()).rect;
  const size_t played = w.sound.played.size();
  hand.Drag(x, y, x + 60, y - 30);  // between the pots and the drawing
  EXPECT_NE(Pot(Task()).rect, home);
  hand.Wait(400);
  EXPECT_EQ(Pot(Task()).rect, home);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(w.sound.played.size(), played);
  ASSERT_TRUE(screen->game()->Answer(true, hand));
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  ASSERT_TRUE(screen->game()->Answer(false, hand));
  EXPECT_EQ(Markers(), "GRYYYYYYYY");
}

// Where a child takes a pot: its corners 3 px inside, its middle, its paint.
struct Grab {
  const char* name;
  int dx, dy;  // pixels from the pot's top left; negative from its right or bottom edge
};
const Grab kGrabs[] = {
    {"TopLeft", 3, 3}, {"TopRight", -4, 3}, {"BottomLeft", 3, -4}, {"BottomRight", -4, -4},
    {"Middle", 50, 61}, {"Paint", 50, 16},
};

struct PainterGrab : ::testing::TestWithParam<Grab>, Painter {
  void SetUp() override { Begin(); }
};

// Wherever the pot is held, the paint lands on the part under the pointer.
TEST_P(PainterGrab, ThePaintLandsWhereThePointerIsReleased) {
  for (int r = 0; r < 8; ++r) {
    SCOPED_TRACE(theme2::kMalirRegions[r].id);
    const int wrongPot = (Task() + 1) % 8;  // another paint: its part is the only one in it
    const ui::Rect pot = Pot(wrongPot).rect;
    const int dx = GetParam().dx < 0 ? pot.width / kPx + GetParam().dx : GetParam().dx;
    const int dy = GetParam().dy < 0 ? pot.height / kPx + GetParam().dy : GetParam().dy;
    const std::string before = Markers();
    Paint(wrongPot, dx, dy, theme2::kMalirRegions[r].aim);
    EXPECT_EQ(PartShowing(kTint[kTaskColour[wrongPot]]), r);
    const std::string after = Markers();
    EXPECT_EQ(std::count(after.begin(), after.end(), 'R'), std::count(before.begin(), before.end(), 'R') + 1);
    Wait(2200);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, PainterGrab, ::testing::ValuesIn(kGrabs),
                         [](const ::testing::TestParamInfo<Grab>& g) { return std::string(g.param.name); });

// The pot and every grab area fit a small hand.
TEST_F(PainterTest, EveryPotIsAtLeast60PixelsEachWay) {
  for (int k = 0; k < 8; ++k) {
    EXPECT_GE(Pot(k).rect.width, 60 * kPx);
    EXPECT_GE(Pot(k).rect.height, 60 * kPx);
    EXPECT_EQ(screen->playArea().Find("paint", k)->rect, Pot(k).rect);
  }
}

// Releases near the parts' edges: on a part, within reach of one, or on empty paper.
struct Release {
  const char* name;
  theme2::ScenePoint at;
  int part;  // -1: none
};
const Release kReleases[] = {
    {"ChimneyJustAboveTheRoofLine", {510, 107}, kKomin},
    {"RoofJustBelowTheChimney", {510, 140}, 0},
    {"RoofCorner", {236, 202}, 0},
    {"WallBesideTheDoor", {278, 300}, 1},
    {"NearTheSunsEdge", {840, 60}, kSlunce},
    {"BetweenTwoFencePlanksTops", {651, 240}, 4},
    {"BetweenTwoPetals", {145, 173}, 7},
    {"SkyAboveTheRidge", {410, 12}, -1},
    {"TheCloud", {120, 70}, -1},
    {"SkyLeftOfTheSun", {690, 110}, -1},
};

struct PainterRelease : ::testing::TestWithParam<Release>, Painter {
  void SetUp() override { Begin(); }
};

TEST_P(PainterRelease, ThePaintIsJudgedAtThePointerWithinOneReach) {
  const int wrongPot = (Task() + 1) % 8;
  Paint(wrongPot, 50, 16, GetParam().at);
  if (GetParam().part < 0) {
    EXPECT_EQ(PartShowing(kTint[kTaskColour[wrongPot]]), -1);
    EXPECT_EQ(Markers(), "YYYYYYYYYY");
  } else {
    EXPECT_EQ(PartShowing(kTint[kTaskColour[wrongPot]]), GetParam().part);
    EXPECT_EQ(Markers(), "RYYYYYYYYY");
  }
}

INSTANTIATE_TEST_SUITE_P(Points, PainterRelease, ::testing::ValuesIn(kReleases),
                         [](const ::testing::TestParamInfo<Release>& r) { return std::string(r.param.name); });

// A child holds the pot by its paint, high above its middle: a release with the pointer on the
// chimney just above the roof paints the chimney.
TEST_F(PainterTest, TheChimneyTakesBlackFromAPotHeldByItsPaint) {
  SolveUntil(5);
  const ui::Color roof = Part(0).tint;
  const std::string before = Markers();
  Paint(5, 50, 16, {510, 107});
  EXPECT_EQ(Part(kKomin).tint, kTint[theme2::kCerny]);
  EXPECT_EQ(Part(0).tint, roof);
  const std::string after = Markers();
  EXPECT_EQ(std::count(after.begin(), after.end(), 'G'), std::count(before.begin(), before.end(), 'G') + 1);
  EXPECT_EQ(after.find('R'), std::string::npos);
}

// After a miss only the part asked is shown, in its paint, through most of the pause; a wrong
// paint is then washed off, and a part painted before shows its own paint again.
struct Miss {
  const char* name;
  bool onThePartAsked;
  bool onAPaintedPart;
};
const Miss kMisses[] = {
    {"AnotherPart", false, false},
    {"ThePartAsked", true, false},
    {"APaintedPart", false, true},
};

struct PainterMiss : ::testing::TestWithParam<Miss>, Painter {
  void SetUp() override { Begin(); }
};

TEST_P(PainterMiss, ThePartAskedIsShownAndTheWrongPaintWashedOff) {
  int painted = -1;
  if (GetParam().onAPaintedPart) {
    painted = kTaskPart[Task()];
    const ui::Color paint = kTint[kTaskColour[Task()]];
    games::DesktopHand hand(w.desktop);
    ASSERT_TRUE(screen->game()->Answer(true, hand));
    Wait(700);
    ASSERT_EQ(Part(painted).tint, paint);
  }
  const int asked = kTaskPart[Task()];
  const ui::Color right = kTint[kTaskColour[Task()]];
  // The black pot, or the yellow one when black is asked.
  const int wrongPot = Task() == 5 ? 0 : 5;
  const ui::Color wrong = kTint[kTaskColour[wrongPot]];
  const int hit = GetParam().onThePartAsked ? asked : painted >= 0 ? painted : (asked + 1) % 8;
  std::array<ui::Color, 8> before{};
  for (int r = 0; r < 8; ++r) before[r] = Part(r).tint;
  Paint(wrongPot, 3, 3, theme2::kMalirRegions[hit].aim);
  EXPECT_EQ(Part(hit).tint, wrong);

  int full = 0, pale = 0, gap = 0, longestGap = 0;
  for (int t = 0; t < 2000; t += 10) {
    const ui::Color c = Part(asked).tint;
    full += 10 * (c == right);
    pale += 10 * (c != right && c != ui::colors::kWhite && c != wrong);
    gap = c == right ? 0 : gap + 10;
    longestGap = std::max(longestGap, gap);
    for (int r = 0; r < 8; ++r) {
      if (r != asked && r != hit) {
        ASSERT_EQ(Part(r).tint, before[r]) << "part " << r << " at " << t << " ms";
      }
    }
    if (hit != asked) {
      ASSERT_EQ(Part(hit).tint, wrong) << t << " ms";
    }
    Wait(10);
  }
  EXPECT_GE(full + pale, 1600);
  EXPECT_GE(full, 1400);
  EXPECT_LE(longestGap, 300);
  Wait(200);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(Part(r).tint, before[r]) << "part " << r;
  if (painted >= 0) {
    EXPECT_NE(Part(painted).tint, ui::colors::kWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PainterMiss, ::testing::ValuesIn(kMisses),
                         [](const ::testing::TestParamInfo<Miss>& m) { return std::string(m.param.name); });

// Every part's shape: the point a child aims at lies on its own part and on no other.
TEST(PainterScene, EveryPartsMiddleLiesOnItAlone) {
  for (const auto& r : theme2::kMalirRegions)
    for (const auto& other : theme2::kMalirRegions)
      if (&other == &r) EXPECT_EQ(theme2::Distance(other, r.aim), 0.0) << r.id;
      else EXPECT_GT(theme2::Distance(other, r.aim), 20.0) << r.id << " near " << other.id;
}

}  // namespace
