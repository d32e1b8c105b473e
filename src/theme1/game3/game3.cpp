#include "theme1/game3/game3.h"

#include <algorithm>

#include "theme1/game3/maze.h"


namespace theme1 {

namespace {

using ui::colors::kGreen, ui::colors::kMagenta, ui::colors::kOrange, ui::colors::kYellow;

constexpr ui::Color kWallColour = 0x804040;
constexpr ui::Color kBackground = 0x5B1A38;  // the window around the plan

// The walking pictures by direction: first stride, standing, second stride.
constexpr const char* kWalk[4][3] = {
    {"pics/g3man_back1.gif", "pics/g3man_back.gif", "pics/g3man_back2.gif"},
    {"pics/g3man_front1.gif", "pics/g3man_front.gif", "pics/g3man_front2.gif"},
    {"pics/g3man_left1.gif", "pics/g3man_left.gif", "pics/g3man_left2.gif"},
    {"pics/g3man_right1.gif", "pics/g3man_right.gif", "pics/g3man_right2.gif"},
};
constexpr const char* kWalkSuffix[3] = {"1", "", "2"};
constexpr ui::Rect kWalkPicture{0, 0, 300, 435};

// The arrow buttons on the window, by direction, around the stop sign.
struct ArrowButton {
  const char* name;
  ui::Rect place;
  const char* picture;
};
constexpr ArrowButton kArrows[4] = {
    {"xup", {6030, 3720, 480, 700}, "pics/g3up.png"},
    {"xdown", {6030, 4990, 480, 700}, "pics/g3down.png"},
    {"xleft", {5280, 4470, 700, 480}, "pics/g3left.png"},
    {"xright", {6570, 4470, 700, 480}, "pics/g3right.png"},
};
constexpr ui::Rect kStopSign{5400, 3840, 480, 480};

// The speed buttons on the window, right of the plan.
constexpr const char* kSpeedCaptions[6] = {"", "o", "oo", "ooo", "oooo", "ooooo"};
constexpr int kSpeedLeft = 14760, kSpeedTop = 3840, kSpeedGap = 480, kSpeedWidth = 615, kSpeedHeight = 375;
constexpr int kStartSpeed = 4;

constexpr int kEdge = 100;      // the man stops this near an edge of the plan
// Tasks 1 to 8 ask each house once, the ninth and tenth the highest-numbered house still
// missing; an 11th would be due when the game is lost.
const games::RoundRules kRules{.tasks = plan3::kHouses, .firstRound = 8, .lostAt = 11};

}  // namespace

Game3::Game3(games::GameScreen& screen)
    : f_(screen), round_(screen.PlayRound(kRules)) {
  ui::Control& area = *f_.pic[3];
  for (int i = 0; i < plan3::kWalls; ++i) {
    home[i] = &area.Add(ui::Kind::Label, "home", plan3::kWallPlaces[i], i);
    home[i]->backColor = kWallColour;
    home[i]->visible = i < plan3::kFirstUnseenWall;
  }
  dum[0] = &area.Add(ui::Kind::Image, "dum",
                     {plan3::kMiddleHouseLeft, plan3::kMiddleHouseTop, plan3::kHouseWidth, plan3::kHouseHeight}, 0);
  for (const plan3::House& h : plan3::kHouseTable)
    dum[h.dum] = &area.Add(ui::Kind::Image, "dum", {h.left, h.top, plan3::kHouseWidth, plan3::kHouseHeight}, h.dum);
  for (ui::Control* house : dum)
    if (house) house->picture = "pics/g3house.gif";
  stopka = &area.Add(ui::Kind::Image, "stopka", kStopSign);
  stopka->picture = "pics/g3stop.gif";
  stopka->onClick = [this] { StopClick(); };
  for (int d = 0; d < 4; ++d)
    for (int p = 0; p < 3; ++p) {
      const std::string name = std::string("img") + kDirLetters[d] + kWalkSuffix[p];
      img[d][p + 1] = &area.Add(ui::Kind::Image, name, kWalkPicture);
      img[d][p + 1]->picture = kWalk[d][p];
      img[d][p + 1]->visible = false;
    }
  stand = &area.Add(ui::Kind::Image, "stand", {kStartLeft, kStartTop, kManWidth, kManHeight});
  stand->stretch = true;
  stand->picture = img[kDown][2]->picture;

  // The arrows and the speeds lie on the window and are shown for this game only.
  for (int d = 0; d < 4; ++d) {
    arrows[d] = &screen.Add(ui::Kind::Button, kArrows[d].name, kArrows[d].place);
    arrows[d]->picture = kArrows[d].picture;
    arrows[d]->backColor = kMagenta;
    arrows[d]->visible = false;
    arrows[d]->onClick = [this, d] { ArrowClick(static_cast<Dir>(d)); };
  }
  for (int i = 1; i <= 5; ++i) {
    rych[i] = &screen.Add(ui::Kind::Button, "rych",
                          {kSpeedLeft, kSpeedTop + kSpeedGap * (i - 1), kSpeedWidth, kSpeedHeight}, i);
    rych[i]->caption = kSpeedCaptions[i];
    rych[i]->font = {"Times New Roman", 9.75, true};
    rych[i]->backColor = i == kStartSpeed ? kYellow : kOrange;
    rych[i]->visible = false;
    rych[i]->onClick = [this, i] { SpeedClick(i); };
  }

  tPanacek = &screen.AddGameTimer("tPanacek", kSpeeds[kStartSpeed]);
  tPanacek->onTick = [this] { Tick(); };
}

void Game3::Open() {
  ManStep = 70;
  stand->Move(kStartLeft, kStartTop);
  for (ui::Control* a : arrows) {
    a->backColor = kMagenta;
    a->visible = true;
  }
  for (int i = 1; i <= 5; ++i) rych[i]->visible = true;
  f_.backColor = kBackground;
}

// The man stands still and the arrows wait while the instruction is given again; then he walks
// on by himself in the direction of his tag.
void Game3::RepeatBegins() {
  tPanacek->SetEnabled(false);
  f_.input().Close(games::Hold::Repeat);
}

void Game3::RepeatEnds() {
  tPanacek->SetEnabled(true);
  f_.input().Release(games::Hold::Repeat);
}

const games::Task* Game3::TaskOf(int n) const {
  return n >= 0 && n < plan3::kHouses ? &plan3::kHouseTable[n] : nullptr;
}

// The man walking into a house gave the new task, never a press: the arrows steer him on at once,
// even while an instruction asked for in the pause before is still being said again.
void Game3::ShowTask(int) {
  f_.input().Release(games::Hold::DoubleClick);
  f_.input().Release(games::Hold::Repeat);
  stand->Move(kStartLeft, kStartTop);
  for (ui::Control* a : arrows) a->backColor = kMagenta;
}

void Game3::Ended(bool won) {
  stand->Move(kStartLeft, kStartTop);
  for (ui::Control* a : arrows) a->backColor = kMagenta;
  if (!won) return;
  for (ui::Control* a : arrows) a->visible = false;
  for (int i = 1; i <= 5; ++i) {
    rych[i]->visible = false;
    rych[i]->enabled = false;
  }
}

// Walks from wherever the man stands into the asked house, or into the next one for a wrong
// answer, an arrow and a step at a time, until he enters it or can go no further.
bool Game3::Answer(bool right, games::Hand& hand) {
  if (!f_.TakesInput()) return false;
  static const plan3::Maze maze;
  const int house = right ? round_.current() : (round_.current() + 1) % plan3::kHouses;
  const int given = round_.given();
  for (int step = 0; step < 1000 && !f_.over() && round_.given() == given && !round_.pausing(); ++step) {
    const ui::Rect before = stand->rect;
    const auto d = maze.Towards(house, before.left, before.top);
    if (!d) break;
    if (!tPanacek->enabled() || tagDir_ != *d) hand.ClickOn(*arrows[*d]);
    hand.Wait(tPanacek->interval());
    if (stand->rect == before && !round_.pausing() && round_.given() == given) break;
  }
  return true;
}

void Game3::ArrowClick(Dir d) {
  if (!f_.TakesInput()) return;
  tPanacek->SetEnabled(true);
  WallHit = false;
  for (int a = 0; a < 4; ++a) arrows[a]->backColor = a == d ? kGreen : kMagenta;
  // A man who turns starts with the standing picture of the new way; the arrow he already
  // walks by moves his picture on by one.
  if (d == tagDir_ && tagPicture_ == 2)
    tagPicture_ = 3;
  else if (d == tagDir_ && tagPicture_ == 3)
    tagPicture_ = 1;
  else
    tagPicture_ = 2;
  tagDir_ = d;
}

// The stop sign is never locked; the tag stays, so the next arrow lets the man walk on.
void Game3::StopClick() { tPanacek->SetEnabled(false); }

void Game3::SpeedClick(int i) {
  for (int n = 1; n <= 5; ++n) rych[n]->backColor = n == i ? kYellow : kOrange;
  tPanacek->SetInterval(kSpeeds[i]);
}

void Game3::NextPicture() {
  stand->picture = img[tagDir_][tagPicture_]->picture;
  tagPicture_ = tagPicture_ % 3 + 1;
}

void Game3::Step(bool back) {
  const ui::Rect r = stand->rect;
  const ui::Rect& area = f_.pic[3]->rect;
  // The edge is judged on the place before the step: a man 140 from the top still steps to 70.
  const bool atEdge = tagDir_ == kUp     ? r.top - kEdge <= 0
                      : tagDir_ == kDown ? r.top >= area.height - kManHeight - kEdge
                      : tagDir_ == kLeft ? r.left - kEdge <= 0
                                         : r.left >= area.width - kManWidth - kEdge;
  if (atEdge) {
    tPanacek->SetEnabled(false);
    return;
  }
  const int s = back ? -ManStep : ManStep;
  const int dx = tagDir_ == kLeft ? -1 : tagDir_ == kRight ? 1 : 0;
  const int dy = tagDir_ == kUp ? -1 : tagDir_ == kDown ? 1 : 0;
  stand->Move(r.left + dx * s, r.top + dy * s);
}

bool Game3::InWall() const {
  const ui::Rect& m = stand->rect;
  for (const ui::Rect& w : plan3::kWallPlaces)
    if (m.left < w.left + w.width && w.left < m.left + m.width && m.top < w.top + w.height &&
        w.top < m.top + m.height)
      return true;
  return false;
}

// One step; a step into a wall is taken back, and as the wall stays hit until the next arrow,
// the man then walks on the spot before it, his pictures moving on by two a tick.
void Game3::Tick() {
  NextPicture();
  Step(false);
  if (InWall()) WallHit = true;
  if (WallHit) {
    NextPicture();
    Step(true);
  }
  for (int n = 0; n < plan3::kHouses; ++n) {
    if (!plan3::kHouseTable[n].Holds(stand->rect.left, stand->rect.top)) continue;
    tPanacek->SetEnabled(false);
    round_.Answer(n == round_.current());
    return;
  }
}

}  // namespace theme1
