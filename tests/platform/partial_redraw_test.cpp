/*
 * Checks that repainting only what changed leaves the same pixels as repainting everything. The
 * first tests give ui::ChangedAreas hand-made lists of fills and check which rectangles differ
 * between two lists taken in order, and that many scattered changes are joined under a cap. The
 * parameterised test drives a fake session through scripted moves on the menu, each game and
 * window switches. After every move it shows the same draw steps on two SdlScreens, one updated
 * partially and one invalidated each time, and compares canvas and window pixels at four window
 * sizes. Small moves must also send under 2% of the window's pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_session.h"
#include "platform/sdl_screen.h"
#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/game3.h"
#include "theme1/game4.h"
#include "ui/paint.h"

namespace {

using theme1::Game1, theme1::Game2, theme1::Game3, theme1::Game4;

// ---- which parts of the canvas change, on the drawing steps alone

ui::DrawOp Box(int x, int y, int w, int h, ui::Color c) {
  // Every box is clipped to the whole canvas, so its extent is its rectangle cut to the canvas.
  const ui::Rect canvas{0, 0, ui::kCanvasWidth, ui::kCanvasHeight};
  return {.type = ui::DrawOp::Type::Fill, .rect = {x, y, w, h}, .clip = canvas, .color = c};
}

// The extent ChangedAreas gets for a step: the part of its rectangle that its clip lets through. A
// box of width 0 gives an empty extent, which is why the step that draws nothing adds no area.
ui::Rect ExtentOf(const ui::DrawOp& op) { return op.rect.Intersect(op.clip); }

TEST(ChangedAreas, AreTheStepsTheListsDoNotShareInOrder) {
  // back fills the whole canvas and starts most lists, so the lists differ only in the steps after
  // it.
  const ui::DrawOp back = Box(0, 0, 1024, 768, 0x216009), a = Box(10, 10, 20, 20, 1), b = Box(100, 10, 20, 20, 2),
                   c = Box(600, 400, 30, 30, 3), d = Box(900, 700, 10, 10, 4);
  struct Case {
    const char* what;
    std::vector<ui::DrawOp> before, after;
    std::vector<ui::Rect> areas, orElse;  // two answers where either keeps more steps than the rest
  };
  // In the "moved a little" case, b at 100,10 (20x20) and its new place at 104,12 (20x20) join
  // into one area from 100,10 to 124,32, which is {100, 10, 24, 22}.
  const std::vector<Case> cases = {
      {"nothing changed", {back, a, b, c}, {back, a, b, c}, {}},
      {"one step moved a little: old and new place as one",
       {back, a, b, c},
       {back, a, Box(104, 12, 20, 20, 2), c},
       {{100, 10, 24, 22}}},
      {"two far apart changes stay apart",
       {back, a, b, c, d},
       {back, Box(10, 10, 20, 20, 9), b, c, Box(900, 700, 10, 10, 8)},
       {{10, 10, 20, 20}, {900, 700, 10, 10}}},
      {"a step shown", {back, a, c}, {back, a, b, c}, {{100, 10, 20, 20}}},
      {"a step hidden", {back, a, b, c}, {back, a, c}, {{100, 10, 20, 20}}},
      {"two steps swapped: one of them",
       {back, a, c, b},
       {back, a, b, c},
       {{100, 10, 20, 20}},
       {{600, 400, 30, 30}}},
      {"another window: its background is everything",
       {back, a, b},
       {Box(0, 0, 1024, 768, 0), c},
       {{0, 0, 1024, 768}}},
      {"a step that draws nothing changes nothing", {back, a}, {back, a, Box(50, 50, 0, 10, 5)}, {}},
  };
  for (const Case& c : cases) {
    const auto areas = ui::ChangedAreas(c.before, c.after, ExtentOf);
    // The vectors are compared with ==, so the count and the order of the areas must match too.
    EXPECT_TRUE(areas == c.areas || (!c.orElse.empty() && areas == c.orElse)) << c.what;
  }
}

TEST(ChangedAreas, ManyScatteredChangesAreJoinedIntoFewAreas) {
  // Both lists start with the same full background. Then come 30 boxes of 8x8 that differ only in
  // colour, spread at x = i * 33 and y = (i * 97) % 700; for i = 8 that is 264,76.
  std::vector<ui::DrawOp> before{Box(0, 0, 1024, 768, 0)}, after = before;
  for (int i = 0; i < 30; ++i) {
    before.push_back(Box(i * 33, (i * 97) % 700, 8, 8, 1));
    after.push_back(Box(i * 33, (i * 97) % 700, 8, 8, 2));
  }
  // The last argument caps the number of areas, so the 30 changed boxes must be joined into at
  // most 8.
  const auto areas = ui::ChangedAreas(before, after, ExtentOf, 8);
  EXPECT_LE(areas.size(), 8u);
  // Every changed step lies inside one of the areas.
  for (size_t i = 1; i < after.size(); ++i) {
    bool inside = false;
    // A step lies inside an area when its rectangle cut by the area is the whole rectangle.
    for (const ui::Rect& a : areas) inside = inside || a.Intersect(after[i].rect) == after[i].rect;
    EXPECT_TRUE(inside) << i;
  }
}

// ---- the same moves on two screens: one repaints what changed, the other everything

struct Move {
  // what names the move in failure messages, and act makes the move on the session.
  const char* what;
  std::function<void(fakes::GameSession&)> act;
  bool small;  // the change is a few pixels here and there: only those go to the screen
};

// begin brings a fresh session to the state the moves start from.
struct Case {
  const char* name;
  std::function<void(fakes::GameSession&)> begin;
  std::vector<Move> moves;
};

// Appends the same move several times, for changes driven by the clock such as blinks and steps.
void Repeat(std::vector<Move>& moves, int times, const Move& m) {
  for (int i = 0; i < times; ++i) moves.push_back(m);
}

// The dynamic_cast to a reference throws std::bad_cast if the screen holds a game of another kind.
Game3& Three(fakes::GameSession& s) { return dynamic_cast<Game3&>(*s.screen->game()); }
Game4& Four(fakes::GameSession& s) { return dynamic_cast<Game4&>(*s.screen->game()); }

// The random values are queued before the click on Command2, so anything that click draws from the
// fake source gets them. (i % 8 + 0.5) / 8 gives 0.0625, 0.1875 … 0.9375 and repeats, a
// predictable sequence.
void Start(fakes::GameSession& s, int game) {
  s.Open(game);
  for (int i = 0; i < 60; ++i) s.w.random.values.push_back((i % 8 + 0.5) / 8);
  s.Click(*s.screen->Command2);
}

std::vector<Case> Cases() {
  std::vector<Case> cases;

  // The first move is marked small; the blinking, the theme choice, the previews and the help tour
  // each redraw too much to be.
  Case menu{"the menu: a prompt blinks, a theme is chosen, a preview shown, the help tour", [](auto& s) { s.Start(); }, {}};
  menu.moves.push_back({"a game asked for before a theme", [](auto& s) { s.Click(*s.menu->info[2]); }, true});
  Repeat(menu.moves, 4, {"the theme frame blinks", [](auto& s) { s.w.desktop.Advance(100); }, false});
  menu.moves.push_back({"theme 1", [](auto& s) { s.Click(*s.menu->tema[1]); }, false});
  menu.moves.push_back({"preview of game 3", [](auto& s) { s.Click(*s.menu->info[3]); }, false});
  menu.moves.push_back({"preview of game 4", [](auto& s) { s.Click(*s.menu->info[4]); }, false});
  menu.moves.push_back({"the help tour", [](auto& s) { s.Click(*s.menu->helpes); }, false});
  Repeat(menu.moves, 6, {"its arrow moves on", [](auto& s) { s.w.desktop.Advance(600); }, false});
  cases.push_back(menu);

  // Opens game 2 without Start, so the screen stays at its Start door while the clock advances.
  Case door{"the game screen: the Start door blinks", [](auto& s) { s.Open(2); }, {}};
  Repeat(door.moves, 4, {"a blink", [](auto& s) { s.w.desktop.Advance(300); }, true});
  cases.push_back(door);

  Case one{"game 1: markers turn green and the task changes", [](auto& s) { Start(s, 1); }, {}};
  // Clicks the picture that the current task's row of Game1::kTable names, then advances the clock
  // so the reaction to the answer is drawn.
  Repeat(one.moves, 3, {"the right picture", [](auto& s) {
           auto& g = dynamic_cast<Game1&>(*s.screen->game());
           const Game1::Row& r = Game1::kTable[s.screen->CurrentTask];
           s.Click(*g.pictures[r.kind][r.member]);
           s.w.desktop.Advance(500);
         }, false});
  cases.push_back(one);

  Case two{"game 2: the head blinks and walks", [](auto& s) { Start(s, 2); }, {}};
  Repeat(two.moves, 3, {"a blink", [](auto& s) { s.w.desktop.Advance(500); }, true});
  two.moves.push_back({"a click in the play area", [](auto& s) {
                         dynamic_cast<Game2&>(*s.screen->game()).PlayAreaMouseUp(9000, 4200);
                       }, true});
  Repeat(two.moves, 12, {"a step", [](auto& s) { s.w.desktop.Advance(100); }, true});
  cases.push_back(two);

  // The clicks on rych[5] and the down arrow are part of the start, so every move after them is a
  // walking step.
  Case three{"game 3: the man walks at the fastest speed, and into a wall", [](auto& s) {
               Start(s, 3);
               s.Click(*Three(s).rych[5]);
               s.Click(*Three(s).arrows[Game3::kDown]);
             }, {}};
  Repeat(three.moves, 25, {"a step", [](auto& s) { s.w.desktop.Advance(20); }, true});
  three.moves.push_back({"left", [](auto& s) { s.Click(*Three(s).arrows[Game3::kLeft]); }, true});
  Repeat(three.moves, 25, {"a step", [](auto& s) { s.w.desktop.Advance(20); }, true});
  cases.push_back(three);

  Case four{"game 4: balls fall, the arrows turn red, balls land", [](auto& s) { Start(s, 4); }, {}};
  // Each drop changes only the balls' pixels and counts as small; a click on an arrow turns the
  // switches and does not.
  Repeat(four.moves, 4, {"a slow drop", [](auto& s) { s.w.desktop.Advance(200); }, true});
  four.moves.push_back({"the left arrow turns the switches", [](auto& s) { s.Click(*Four(s).arrow[Game4::kLeft]); }, false});
  Repeat(four.moves, 45, {"a fast drop", [](auto& s) { s.w.desktop.Advance(15); }, true});
  four.moves.push_back({"the right arrow turns the switches", [](auto& s) { s.Click(*Four(s).arrow[Game4::kRight]); }, false});
  Repeat(four.moves, 45, {"a fast drop", [](auto& s) { s.w.desktop.Advance(15); }, true});
  cases.push_back(four);

  // Each move swaps the whole window shown, so none is small.
  Case board{"windows switch: the board over the game and back", [](auto& s) { Start(s, 3); }, {}};
  board.moves.push_back({"the board", [](auto& s) { s.Click(*s.screen->cvyhod); }, false});
  board.moves.push_back({"back to the game", [](auto& s) { s.Click(*s.board->Command2); }, false});
  board.moves.push_back({"back to the menu", [](auto& s) { s.Click(*s.screen->Command5); }, false});
  cases.push_back(board);
  return cases;
}

// The parameter is the window's width and height.
class PartialRedraw : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // The overwrite flag 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

// The window sizes: the canvas as it is, as it is with bars beside it, scaled up with bars
// beside it, and scaled down with bars above and below.
INSTANTIATE_TEST_SUITE_P(Windows, PartialRedraw,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1600, 1000},
                                           std::pair{800, 700}),
                         [](const auto& info) {
                           // Names each instance by its size, such as "1366x768".
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_P(PartialRedraw, EveryMoveShowsThePixelsOfAWholeRepaint) {
  const auto [width, height] = GetParam();
  fakes::LogCapture quiet(false);
  // Both screens read the same media with the same second argument, so they differ only in how
  // they are refreshed.
  platform::SdlScreen partial(TULIMORA_SOURCE_DIR "/media", true), whole(TULIMORA_SOURCE_DIR "/media", true);
  ASSERT_TRUE(partial.Open());
  ASSERT_TRUE(whole.Open());
  for (platform::SdlScreen* s : {&partial, &whole}) {
    SDL_SetWindowSize(s->window(), width, height);
    // Invalidated after the resize, so the first Show of each screen draws everything at the new
    // size.
    s->Invalidate();
  }
  // At 1024x768 the window has 786432 pixels, so a small move may send at most 786432 / 50 = 15728
  // of them.
  const std::int64_t windowPixels = std::int64_t{width} * height;
  // Read into the same buffers at every move: fresh ones of several megabytes each, zeroed and
  // given back, took most of the test's time.
  std::vector<std::uint32_t> partialCanvas, wholeCanvas, partialWindow, wholeWindow;
  for (const Case& c : Cases()) {
    fakes::GameSession session;
    c.begin(session);
    // The loop runs to moves.size() inclusive: i == 0 checks the starting state with no move, and
    // each later i checks the state after move i - 1.
    for (size_t i = 0; i <= c.moves.size(); ++i) {
      const Move* m = i == 0 ? nullptr : &c.moves[i - 1];
      if (m) m->act(session);
      const std::string where = std::string(c.name) + ", move " + std::to_string(i) + ": " + (m ? m->what : "start");
      const auto ops = ui::Paint(session.w.desktop);
      // Every third move finds the window uncovered again: it is sent whole, its changes
      // brought in over the picture its framebuffer still holds.
      const bool uncovered = i % 3 == 2;
      if (uncovered) partial.Resend();
      const std::int64_t sent = partial.Show(ops);
      // Invalidated before every Show, so this screen always repaints the whole canvas and serves
      // as the reference.
      whole.Invalidate();
      whole.Show(ops);
      // The pixel budget holds only for small moves that were not resent, since a resend sends the
      // whole window.
      if (m && m->small && !uncovered) {
        EXPECT_LT(sent, windowPixels / 50) << where;
      }
      partial.ReadCanvas(partialCanvas);
      whole.ReadCanvas(wholeCanvas);
      // ASSERT stops the case at the first mismatch; later moves would only repeat the same
      // difference.
      ASSERT_TRUE(partialCanvas == wholeCanvas) << where;
      int pw, ph, ww, wh;
      partial.ReadWindow(partialWindow, pw, ph);
      whole.ReadWindow(wholeWindow, ww, wh);
      // The window size read back must match the one set, so the pixel comparison covers the
      // window as asked.
      ASSERT_EQ(pw, width);
      ASSERT_EQ(ph, height);
      ASSERT_TRUE(partialWindow == wholeWindow) << where;
    }
  }
}

}  // namespace
