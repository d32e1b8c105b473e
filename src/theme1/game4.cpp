#include "theme1/game4.h"

#include <algorithm>

namespace theme1 {

namespace {

using namespace ui::colors;

constexpr ui::Color kPurple = 0x800080;
constexpr ui::Color kWindowText = kBlack;

// The chute, the slopes and the two switches inside pic4 (twips; widths in pixels), as the
// window is created.
struct LineRow {
  const char* name;
  int x1, y1, x2, y2;
  int width;
  bool shown;
};
enum SwitchLine { kLinLeft, kLinDown2, kLinRight, kLinDown };
const LineRow kLines[] = {
    {"Line1", 7440, -480, 7440, 1680, 8, true},     // right side of the chute
    {"Line2", 5760, 0, 5760, 2040, 8, true},        // left side of the chute
    {"Line3", 5760, 2040, 1200, 6000, 8, true},     // slope down to the left box
    {"Line4", 7440, 3000, 11160, 6360, 8, true},    // slope down to the right box
    {"linLeft", 7440, 1680, 6600, 2640, 15, false}, // upper switch turned left
    {"linDown2", 7440, 1680, 7440, 2880, 15, true}, // upper switch straight
    {"linRight", 5760, 3600, 6720, 4560, 15, false},// lower switch turned right
    {"linDown", 5760, 3600, 5760, 4920, 15, true},  // lower switch straight
};
constexpr int kFirstSwitch = 4;  // linLeft is the fifth row

// The routes: the arrow that sets each one (inside farrow), and which switch lines show it.
struct RouteRow {
  const char* arrow;
  ui::Rect place;
  const char* picture;
  std::array<bool, 4> lines;  // linLeft, linDown2, linRight, linDown
};
const RouteRow kRoutes[3] = {
    {"xleft1", {120, 600, 700, 480}, "pics/g4left.png", {true, false, false, true}},
    {"xdown1", {840, 1080, 480, 700}, "pics/g4down.png", {false, true, false, true}},
    {"xright1", {1320, 600, 700, 480}, "pics/g4right.png", {false, true, true, false}},
};

// The ball colours 1 to 3: the hidden picture that holds each, and the route it belongs on.
struct ColourRow {
  const char* name;
  const char* picture;
  Game4::Route route;
};
const ColourRow kColours[4] = {
    {"", "", Game4::kDown},  // no ball yet
    {"zlut", "pics/g4yellow.gif", Game4::kLeft},
    {"modr", "pics/g4blue.gif", Game4::kDown},
    {"cerv", "pics/g4red.gif", Game4::kRight},
};

// The boxes krab1 .. krab3, left, middle and right.
constexpr std::pair<int, int> kBoxes[4] = {{0, 0}, {480, 6960}, {4980, 6960}, {8880, 6960}};
constexpr int kBoxWidth = 3000, kBoxHeight = 1650;
constexpr int kBallSize = 480;

constexpr ui::Rect kArrowFrame{8280, 1080, 2175, 1935};
constexpr ui::Rect kBarFrame{8280, 480, 2175, 495};
constexpr int kBarTop = 240, kBarWidth = 60, kBarHeight = 135;
constexpr int BarLeft(int i) { return 60 * i + 60; }

// How far down the ball has come when the switches and the arrows answer to it (Top, twips).
constexpr int kLeftSlopeFrom = 2020;   // a left-bound ball starts down the left slope
constexpr int kRightSlopeFrom = 3820;  // a right-bound ball starts down the right slope
constexpr int kUpperSwitchBy = 1850;   // the upper switch can no longer be turned left
constexpr int kLowerSwitchBy = 4080;   // a straight ball is past the lower switch
constexpr int kFastFrom = 5000;        // the last stretch drops as fast as the timer allows

}  // namespace

Game4::Game4(games::GameScreen& screen) : f_(screen), m_(screen.module()) {
  ui::Control& area = *f_.pic[4];
  ui::Control** holders[4] = {nullptr, &zlut, &modr, &cerv};
  for (int n = 1; n <= 3; ++n) {
    ui::Control& c = area.Add(ui::Kind::Image, kColours[n].name, {0, 0, kBallSize, kBallSize});
    c.picture = kColours[n].picture;
    c.visible = false;
    *holders[n] = &c;
  }

  std::array<ui::Control*, std::size(kLines)> lines{};
  for (size_t i = 0; i < std::size(kLines); ++i) {
    const LineRow& row = kLines[i];
    ui::Control& l = area.Add(ui::Kind::Line, row.name, {row.x1, row.y1, 0, 0});
    l.x2 = row.x2;
    l.y2 = row.y2;
    l.lineWidth = row.width;
    l.foreColor = kWindowText;
    l.visible = row.shown;
    lines[i] = &l;
  }
  Line1 = lines[0];
  Line2 = lines[1];
  Line3 = lines[2];
  Line4 = lines[3];
  linLeft = lines[kFirstSwitch + kLinLeft];
  linDown2 = lines[kFirstSwitch + kLinDown2];
  linRight = lines[kFirstSwitch + kLinRight];
  linDown = lines[kFirstSwitch + kLinDown];

  Shape1 = &area.Add(ui::Kind::Shape, "Shape1", {7320, 1560, 255, 255});
  Shape2 = &area.Add(ui::Kind::Shape, "Shape2", {5640, 3480, 255, 255});
  for (ui::Control* s : {Shape1, Shape2}) {
    s->shape = ui::ShapeForm::Circle;
    s->fillColor = kBlack;
  }

  // An image lies beneath the boxes, so the ball sinks into its box as it lands.
  ball1 = &area.Add(ui::Kind::Image, "ball1", {kBallLeft, kBallTop, kBallSize, kBallSize});

  for (int n = 1; n <= 3; ++n) {
    krab[n] = &area.Add(ui::Kind::PictureBox, "krab" + std::to_string(n),
                        {kBoxes[n].first, kBoxes[n].second, kBoxWidth, kBoxHeight});
    krab[n]->picture = "pics/g4box.gif";
    krab[n]->backColor = games::SheetOf(1, 4).playArea;
  }

  farrow = &area.Add(ui::Kind::Frame, "farrow", kArrowFrame);
  farrow->backColor = kPurple;
  for (int r = kLeft; r <= kRight; ++r) {
    const RouteRow& row = kRoutes[r];
    ui::Control& b = farrow->Add(ui::Kind::Button, row.arrow, row.place);
    b.picture = row.picture;
    b.backColor = kGreen;
    b.onClick = [this, r] { ArrowClick(static_cast<Route>(r)); };
    arrow[r] = &b;
  }

  Frame4 = &area.Add(ui::Kind::Frame, "Frame4", kBarFrame);
  Frame4->backColor = kPurple;
  // lmt(0) belongs to the array but is never used.
  for (int i = 0; i <= kBalls; ++i) {
    lmt[i] = &Frame4->Add(ui::Kind::Label, "lmt", {i ? BarLeft(i) : 120, kBarTop, kBarWidth, kBarHeight}, i);
    lmt[i]->backColor = kWhite;
  }
  lmt[0]->visible = false;

  tball = &f_.AddGameTimer("tball", kSlowMs);
  tball->onTick = [this] { BallTick(); };
}

void Game4::Open() {
  f_.pic[4]->backColor = games::SheetOf(1, 4).playArea;
  for (int n = 1; n <= 3; ++n) krab[n]->Move(kBoxes[n].first, kBoxes[n].second);
  BallColour = 0;
  FallStep = 200;
  SideStep = 180;
  for (int i = 1; i <= kBalls; ++i) {
    lmt[i]->Move(BarLeft(i), kBarTop, kBarWidth, lmt[i]->rect.height);
    lmt[i]->visible = true;
    lmt[i]->backColor = kWhite;
  }
  ball1->Move(kBallLeft, kBallTop);
  SetRoute(kDown);
}

// The first ball takes the route the switches show: straight, or as an arrow clicked before
// Start turned them. The route changes only with the switches' picture, in SetRoute.
void Game4::Start() {
  tball->SetEnabled(true);
  BallColour = 2;
}

void Game4::RepeatBegins() { tball->SetEnabled(false); }
void Game4::RepeatEnds() { tball->SetEnabled(true); }
bool Game4::Answer(bool right, games::Hand& hand) {
  if (f_.over() || f_.HelpTourOpen() || !tball->enabled() || ball1->rect.top >= kArrowsFrom) return false;
  const Route own = kColours[BallColour].route;
  const Route to = right ? own : static_cast<Route>((own + 1) % 3);
  hand.ClickOn(*arrow[to]);
  const int count = BallCount;
  for (int t = 0; t < 1000 && BallCount == count && !f_.over(); ++t) hand.Wait(kSlowMs);
  return true;
}

// The arrows answer before Start and after the end as well (nothing moves then), but not
// beneath the help strip.
void Game4::ArrowClick(Route route) {
  if (f_.HelpTourOpen()) return;
  if (ball1->rect.top >= kArrowsFrom) return;
  SetRoute(route);
  tball->SetInterval(kFastMs);
}

void Game4::SetRoute(Route route) {
  const std::array<ui::Control*, 4> switches{linLeft, linDown2, linRight, linDown};
  for (int i = 0; i < 4; ++i) switches[i]->visible = kRoutes[route].lines[i];
  RouteLeft = route == kLeft;
  RouteDown = route == kDown;
  RouteRight = route == kRight;
}

bool Game4::OnRoute(Route route) const {
  return route == kLeft ? RouteLeft : route == kDown ? RouteDown : RouteRight;
}

void Game4::Disable(Route arrowOf) {
  arrow[arrowOf]->backColor = kRed;
  arrow[arrowOf]->enabled = false;
}

void Game4::BallTick() {
  ui::Control& ball = *ball1;
  const ui::Control* holders[4] = {nullptr, zlut, modr, cerv};
  if (BallColour >= 1 && BallColour <= 3) ball.picture = holders[BallColour]->picture;
  ball.rect.top += FallStep;
  const int top = ball.rect.top;
  if (RouteLeft && top >= kLeftSlopeFrom) ball.rect.left -= SideStep;
  if (top >= kUpperSwitchBy && RouteDown) Disable(kLeft);
  if (RouteRight && top >= kUpperSwitchBy) Disable(kLeft);
  if (RouteRight && top >= kRightSlopeFrom) ball.rect.left += SideStep;
  if (top >= kLowerSwitchBy && RouteDown) Disable(kRight);
  // Once the ball has left the middle, only its own side's arrow can still be clicked.
  if (ball.rect.left != kBallLeft) Disable(kDown);
  if (ball.rect.left < kBallLeft) Disable(kRight);
  if (ball.rect.left > kBallLeft) Disable(kLeft);
  if (top >= kFastFrom && tball->interval() != kFastMs) tball->SetInterval(kFastMs);
  if (top < kLanded) return;
  Landed();
}

void Game4::Landed() {
  for (ui::Control* a : arrow) {
    a->enabled = true;
    a->backColor = kGreen;
  }
  tball->SetInterval(kSlowMs);
  // The loss is decided before a 31st ball would be counted: the bars never run out.
  if (BallCount == kBalls) {
    f_.Lost();
    return;
  }
  lmt[++BallCount]->backColor = kRed;
  // A ball counts for its colour only on that colour's own route; a wrong box has no sound.
  int* rightOf[4] = {nullptr, &YellowRight, &BlueRight, &RedRight};
  if (BallColour >= 1 && BallColour <= 3 && OnRoute(kColours[BallColour].route)) ++*rightOf[BallColour];
  BallsRight = YellowRight + BlueRight + RedRight;
  if (BallsRight == kToWin) {
    f_.ColourMarker(kToWin, true);
    f_.Won();
    return;
  }
  for (int i = 1; i <= BallsRight; ++i) f_.ColourMarker(i, true);
  ball1->Move(kBallLeft, kBallTop);
  // The route stays: the next ball takes it unless an arrow is clicked.
  const double r = m_.services().random->Next();
  BallColour = std::clamp(1 + static_cast<int>(r * 3), 1, 3);
}

}  // namespace theme1
