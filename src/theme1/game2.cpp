#include "theme1/game2.h"

#include <stdexcept>

#include "games/play_area.h"

namespace theme1 {

namespace {

// Places inside pic2 (twips).
constexpr ui::Rect kHead{6360, 4200, 900, 780};  // the head at its start
constexpr ui::Rect kLines[Game2::kSides] = {
    {0, 1080, games::kAreaWidth, 135},     // top
    {1080, 0, 135, 9135},                  // left
    {0, 8160, games::kAreaWidth, 135},     // bottom
    {12720, 0, 135, games::kAreaHeight},   // right
};
constexpr int kSquareSize = 615;
// The red squares; the first eight are there from the start, the others come one per touch in
// this order.
constexpr std::pair<int, int> kSquarePlaces[Game2::kSquares] = {
    {1560, 4560}, {6480, 1440}, {11760, 4560}, {6600, 7440}, {2400, 2880}, {10800, 6360},
    {2520, 6360}, {10680, 2760}, {4080, 7200}, {9000, 6960}, {4080, 1800}, {9000, 1920},
    {3600, 4320}, {5280, 3120}, {7680, 3120}, {9360, 4320}, {5160, 5520}, {7680, 5520},
};
constexpr int kSquaresAtStart = 8;
constexpr int kGoerMs = 200, kBlinkMs = 500;

// Tasks 1 to 4 ask each side once; the fifth and sixth ask the highest-numbered side still
// missing; a seventh would be due when the game is lost.
const games::RoundRules kRules{.tasks = Game2::kSides, .firstRound = 4, .lostAt = 7};

// Edges that only meet do not touch.
bool Touch(const ui::Rect& a, const ui::Rect& b) {
  return b.left < a.left + a.width && a.left < b.left + b.width && b.top < a.top + a.height &&
         a.top < b.top + b.height;
}

}  // namespace

// side: instruction, clip, limit on Top (else Left), passed at or below the limit (else above)
const std::array<Game2::Side, Game2::kSides> Game2::kTable{{
    {{"\\sound\\s1\\g021.mp3"}, true, 360, true},
    {{"\\sound\\s1\\g022.mp3"}, false, 120, true},
    {{"\\sound\\s1\\g023.mp3"}, true, 8280, false},
    {{"\\sound\\s1\\g024.mp3"}, false, 12840, false},
}};

Game2::Game2(games::GameScreen& screen)
    : f_(screen), round_(screen.PlayRound(kRules)) {
  ui::Control& area = *f_.pic[2];
  // A release anywhere in the play area sets the goal, over the head, a square or a line too:
  // the child aims at a place, not at a control.
  area.onMouseUp = [this](ui::MouseButton, int x, int y) { PlayAreaMouseUp(x, y); };
  for (int i = 1; i <= kSides; ++i) {
    blok[i] = &area.Add(ui::Kind::Label, "blok", kLines[i - 1], i);
    blok[i]->backColor = ui::colors::kWhite;
  }
  for (int i = 1; i <= kSquares; ++i) {
    const auto [left, top] = kSquarePlaces[i - 1];
    zpet[i] = &area.Add(ui::Kind::Label, "zpet", {left, top, kSquareSize, kSquareSize}, i);
    zpet[i]->backColor = ui::colors::kRed;
    zpet[i]->visible = i <= kSquaresAtStart;
  }
  man = &area.Add(ui::Kind::Image, "man", kHead);
  man->picture = "pics/g2head.gif";

  goer = &screen.AddGameTimer("goer", kGoerMs);
  goer->onTick = [this] { GoerTick(); };
  Timer1 = &screen.AddGameTimer("Timer1", kBlinkMs);
  Timer1->onTick = [this] { Timer1Tick(); };
}

void Game2::Open() {
  HeadStep = 0;
  RedSquareCount = kSquaresAtStart;
  BackToStart();
}

void Game2::Start() {
  goer->SetEnabled(true);
  Timer1->SetEnabled(true);
  f_.pic[2]->visible = true;
}

// The head crossing a line gave the new task, never a press: the clicks that follow steer the
// head to it.
void Game2::ShowTask(int) {
  f_.input().Release(games::Hold::Judging);
  f_.input().Release(games::Hold::DoubleClick);
}

const games::Task* Game2::TaskOf(int n) const { return n >= 0 && n < kSides ? &kTable[n] : nullptr; }

void Game2::PlayAreaMouseUp(int x, int y) {
  if (!f_.TakesInput()) return;
  // Switching the timer on afresh would hold the head back at every click of a child who
  // clicks again and again; a walking head keeps its pace.
  if (!goer->enabled()) goer->SetEnabled(true);
  HeadStep = kStep;
  HeadTargetX = static_cast<float>(x);
  HeadTargetY = y;
}

void Game2::GoerTick() {
  if (!f_.TakesInput()) return;
  // A step that would carry the head past its goal is taken back in the same tick, so the head
  // comes to rest short of the goal on each axis.
  ui::Rect& head = man->rect;
  if (head.left < HeadTargetX) head.left += HeadStep;
  if (head.left > HeadTargetX) head.left -= HeadStep;
  if (head.top < HeadTargetY) head.top += HeadStep;
  if (head.top > HeadTargetY) head.top -= HeadStep;

  for (int i = 1; i <= kSquares; ++i) {
    if (!zpet[i]->visible || !Touch(head, zpet[i]->rect)) continue;
    BackToStart();
    goer->SetEnabled(false);
    // Beyond the last square a touch only sends the head back.
    if (++RedSquareCount <= kSquares) zpet[RedSquareCount]->visible = true;
    break;
  }

  for (int side = 0; side < kSides; ++side) {
    if (!Passed(side)) continue;
    goer->SetEnabled(false);
    f_.input().Close(games::Hold::Judging);
    Game2Judge();
    break;
  }
}

void Game2::Game2Judge() {
  bool anyLine = false;
  for (int side = 0; side < kSides; ++side) anyLine = anyLine || Passed(side);
  if (!anyLine) return;
  // At a corner the head may have passed two lines: the task's line among them is right.
  const bool right = Passed(round_.current());
  BackToStart();
  goer->SetEnabled(false);
  round_.Answer(right);
}

bool Game2::ClearWay(int x, int y) const {
  ui::Rect head = man->rect;
  for (int step = 0; step < 60; ++step) {
    head.left += head.left < x ? kStep : head.left > x ? -kStep : 0;
    head.top += head.top < y ? kStep : head.top > y ? -kStep : 0;
    for (int i = 1; i <= kSquares; ++i) {
      const ui::Rect& r = zpet[i]->rect;
      if (zpet[i]->visible && r.left < head.left + head.width && head.left < r.left + r.width &&
          r.top < head.top + head.height && head.top < r.top + r.height)
        return false;
    }
  }
  return true;
}

// A goal beyond the line of the side asked (or of the next side, for a wrong answer), with a
// clear way there; the hand waits until the head has crossed.
bool Game2::Answer(bool right, games::Hand& hand) {
  if (!f_.TakesInput()) return false;
  const int side = right ? round_.current() : (round_.current() + 1) % kSides;
  // Straight across from the head, or as near to that as the red squares allow, so that no
  // other line is crossed on the way.
  const ui::Rect& head = man->rect;
  for (int k = 0; k < 120; ++k) {
    const int off = (k % 2 ? -1 : 1) * (k + 1) / 2 * 150;
    const int x = head.left + off, y = head.top + off;
    const std::pair<int, int> goals[4] = {{x, 150}, {60, y}, {x, 8800}, {13500, y}};
    const auto [gx, gy] = goals[side];
    if (gx < 0 || gx > games::kAreaWidth || gy < 0 || gy > games::kAreaHeight || !ClearWay(gx, gy)) continue;
    int ox, oy;
    f_.pic[2]->WindowOrigin(ox, oy);
    const int given = round_.given();
    hand.Click((ox + gx) / ui::kTwipsPerPixel, (oy + gy) / ui::kTwipsPerPixel);
    for (int t = 0; t < 60 && round_.given() == given && !round_.pausing() && !round_.over(); ++t) hand.Wait(kGoerMs);
    return true;
  }
  return false;
}

void Game2::Timer1Tick() {
  if (++csh == 3) csh = 1;
  man->picture = kBlink[csh - 1];
}

void Game2::BackToStart() { man->Move(kHead.left, kHead.top); }

}  // namespace theme1
