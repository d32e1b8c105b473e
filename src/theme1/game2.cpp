#include "theme1/game2.h"

#include "shell/clips.h"

namespace theme1 {

namespace {

// Places inside pic2 (twips).
constexpr ui::Rect kHead{6360, 4200, 900, 780};  // the head at its start
constexpr ui::Rect kLines[Game2::kSides] = {
    {0, 1080, 14055, 135},   // top
    {1080, 0, 135, 9135},    // left
    {0, 8160, 14055, 135},   // bottom
    {12720, 0, 135, 9255},   // right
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

constexpr int kFirstRound = 4;  // tasks 1 to 4 ask each side once
constexpr int kLostAt = 7;      // a seventh task would be due

// Edges that only meet do not touch.
bool Touch(const ui::Rect& a, const ui::Rect& b) {
  return b.left < a.left + a.width && a.left < b.left + b.width && b.top < a.top + a.height &&
         a.top < b.top + b.height;
}

}  // namespace

// side: instruction, clip, limit on Top (else Left), passed at or below the limit (else above)
const std::array<Game2::Side, Game2::kSides> Game2::kTable{{
    {{"Přesuň hlavu za bílou čáru nahoře.", "\\sound\\s1\\g021.mp3"}, true, 360, true},
    {{"Přesuň hlavu za bílou čáru vlevo. ", "\\sound\\s1\\g022.mp3"}, false, 120, true},
    {{"Přesuň hlavu za bílou čáru dole.", "\\sound\\s1\\g023.mp3"}, true, 8280, false},
    {{"Přesuň hlavu za bílou čáru vpravo. ", "\\sound\\s1\\g024.mp3"}, false, 12840, false},
}};

Game2::Game2(Form1& screen)
    : paus(screen, "paus", screen.csp, [this] { Game2NewTask(); }), f_(screen), m_(screen.module()) {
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

  goer = &screen.AddTimer("goer", kGoerMs);
  goer->onTick = [this] { GoerTick(); };
  Timer1 = &screen.AddTimer("Timer1", kBlinkMs);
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
  Game2NewTask();
}

// Beneath the help strip the head neither walks nor blinks, and no pause runs out into a task.
void Game2::HelpTourBegins() {
  goer->SetEnabled(false);
  paus.timer().SetEnabled(false);
  Timer1->SetEnabled(false);
}

const Task* Game2::TaskOf(int n) const { return n >= 0 && n < kSides ? &kTable[n] : nullptr; }

void Game2::PlayAreaMouseUp(int x, int y) {
  if (over_ || f_.HelpTourOpen() || m_.InputLocked || m_.HeadMoveLocked) return;
  // Switching the timer on afresh would hold the head back at every click of a child who
  // clicks again and again; a walking head keeps its pace.
  if (!goer->enabled()) goer->SetEnabled(true);
  HeadStep = kStep;
  HeadTargetX = static_cast<float>(x);
  HeadTargetY = y;
}

void Game2::GoerTick() {
  if (m_.InputLocked) return;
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
    m_.InputLocked = true;
    Game2Judge();
    break;
  }
}

void Game2::Game2Judge() {
  bool anyLine = false;
  for (int side = 0; side < kSides; ++side) anyLine = anyLine || Passed(side);
  // At a corner the head may have passed two lines: the task's line among them is right.
  if (Passed(f_.CurrentTask)) {
    BackToStart();
    f_.ColourMarker(Game2TaskCount, true);
    Game2Solved[f_.CurrentTask] = 1;
    goer->SetEnabled(false);
    Game2NewTask();
  } else if (anyLine) {
    BackToStart();
    f_.ColourMarker(Game2TaskCount, false);
    goer->SetEnabled(false);
    m_.PlayClip(clips::kWrongAnswer);
    paus.Begin();
  }
}

void Game2::Game2NewTask() {
  m_.InputLocked = false;
  int solved = 0;
  for (int s : Game2Solved) solved += s;
  if (solved == kSides) {
    over_ = true;
    m_.InputLocked = true;
    f_.Won(*f_.pic[2]);
    return;
  }
  ++Game2TaskCount;
  // The fifth and sixth tasks may ask any side again.
  if (Game2TaskCount == kFirstRound + 1)
    for (int side = 0; side < kSides; ++side) f_.TaskUsed[side] = 0;
  if (Game2TaskCount == kLostAt) {
    over_ = true;
    f_.Lost();
    m_.HeadMoveLocked = true;
    return;
  }
  f_.CurrentTask = f_.DrawTask(kSides);
  // The fifth and sixth tasks ask the highest-numbered side still missing.
  if (Game2TaskCount > kFirstRound)
    for (int side = 0; side < kSides; ++side)
      if (Game2Solved[side] == 0) f_.CurrentTask = side;
  const Side& task = kTable[f_.CurrentTask];
  f_.lSound->caption = task.text;
  m_.PlayClip(task.clip);
}

void Game2::Timer1Tick() {
  if (++f_.csh == 3) f_.csh = 1;
  man->picture = kBlink[f_.csh - 1];
}

void Game2::BackToStart() { man->Move(kHead.left, kHead.top); }

}  // namespace theme1
