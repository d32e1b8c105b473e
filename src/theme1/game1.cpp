#include "theme1/game1.h"


namespace theme1 {

namespace {

// The sixteen pictures inside pic1 (twips), by kind: array name, picture, members 1 to 4
// (top left, bottom left, top right, bottom right), size, stretched.
struct PictureRow {
  const char* name;
  const char* picture;
  std::array<std::pair<int, int>, 4> places;
  int width, height;
  bool stretch;
};
const PictureRow kPictures[4] = {
    {"air", "pics/g1plane.gif", {{{0, 0}, {120, 6000}, {10320, 0}, {10200, 5880}}}, 3750, 1575, false},
    {"dum", "pics/g1house.gif", {{{0, 1680}, {0, 7680}, {12360, 1680}, {12240, 7680}}}, 1860, 1575, true},
    {"kun", "pics/g1horse.gif", {{{3600, 1440}, {3720, 7920}, {11160, 1800}, {10920, 7920}}}, 750, 1125, false},
    {"car", "pics/g1car.gif", {{{2160, 1560}, {2160, 8400}, {9600, 2280}, {9360, 8400}}}, 1200, 630, false},
};

// The 9th and 10th tasks ask again what is still unsolved: the first unsolved task in this
// order. An 11th task would be due when the game is lost; a wrong answer turns its marker red
// once the pause is over.
const games::RoundRules kRules{
    .tasks = Game1::kTasks, .firstRound = 8, .lostAt = 11, .askAgainOrder = {7, 0, 3, 1, 4, 6, 5, 2},
    .markWrongAtOnce = false};

}  // namespace

const std::array<Game1::Row, Game1::kTasks> Game1::kTable{{
    {{"\\sound\\s1\\g011.mp3"}, kAir, 1},
    {{"\\sound\\s1\\g012.mp3"}, kDum, 1},
    {{"\\sound\\s1\\g013.mp3"}, kKun, 2},
    {{"\\sound\\s1\\g014.mp3"}, kDum, 2},
    {{"\\sound\\s1\\g015.mp3"}, kCar, 3},
    {{"\\sound\\s1\\g016.mp3"}, kKun, 3},
    {{"\\sound\\s1\\g017.mp3"}, kCar, 4},
    {{"\\sound\\s1\\g018.mp3"}, kAir, 4},
}};

Game1::Game1(games::GameScreen& screen) : f_(screen), round_(screen.PlayRound(kRules)) {
  ui::Control& area = *f_.pic[1];
  for (int k = 0; k < 4; ++k) {
    const PictureRow& row = kPictures[k];
    for (int i = 1; i <= 4; ++i) {
      const auto [left, top] = row.places[i - 1];
      ui::Control& c = area.Add(ui::Kind::Image, row.name, {left, top, row.width, row.height}, i);
      c.picture = row.picture;
      c.stretch = row.stretch;
      c.onClick = [this, k, i] { PictureClick(static_cast<Kind>(k), i); };
      pictures[k][i] = &c;
    }
  }
}

const games::Task* Game1::TaskOf(int n) const { return n >= 0 && n < kTasks ? &kTable[n] : nullptr; }

// A right answer has no sound of its own: the next instruction follows at once.
void Game1::PictureClick(Kind kind, int member) {
  if (!f_.TakesInput()) return;
  const Row& task = kTable[round_.current()];
  round_.Answer(kind == task.kind && member == task.member);
}

bool Game1::Answer(bool right, games::Hand& hand) {
  if (!f_.TakesInput()) return false;
  const Row& task = kTable[round_.current()];
  // A wrong answer: the same kind in the next quarter.
  const int member = right ? task.member : task.member % 4 + 1;
  hand.ClickOn(*pictures[task.kind][member]);
  return true;
}

}  // namespace theme1
