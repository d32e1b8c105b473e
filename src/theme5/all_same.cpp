// 5.4 Najdi všechny stejné: a sample in a frame beside a field of sixteen small pictures; the
// child finds every one that is the same as the sample, each found one ringed; under the sample
// a row of empty circles, one for each still to find, fills as they are found.
#include <string>

#include "games/kinds/layouts.h"
#include "theme5/games.h"
#include "theme5/sample_frame.h"

namespace theme5 {

namespace {

using games::kinds::Kept;

struct Row {
  games::Task task;
  const char* id;  // media/pics/t5/all_<id>.png and its versions all_<id>_1..3.png
  int sameFrom, sameTo;  // how many of the field are the same
};
// By band: the versions differ in colour, then in a detail, then in direction.
const Row kRows[8] = {
    {{"\\sound\\s5\\g4_01.mp3"}, "fish", 2, 3},
    {{"\\sound\\s5\\g4_02.mp3"}, "star", 2, 3},
    {{"\\sound\\s5\\g4_03.mp3"}, "flower", 2, 3},
    {{"\\sound\\s5\\g4_04.mp3"}, "mushroom", 3, 4},
    {{"\\sound\\s5\\g4_05.mp3"}, "leaf", 3, 4},
    {{"\\sound\\s5\\g4_06.mp3"}, "arrow", 3, 4},
    {{"\\sound\\s5\\g4_07.mp3"}, "mug", 3, 4},
    {{"\\sound\\s5\\g4_08.mp3"}, "car", 3, 4},
};
const auto kTasks = games::kinds::Tasks(kRows);

// The sample at the left, the field of 4 × 4 cells at the right (twips).
constexpr int kCell = 1920, kGap = 450, kArt = 1680, kSample = 3000, kSampleArt = 2400;
constexpr int kFieldLeft = games::kinds::kAreaWidth - 4 * kCell - 3 * kGap - 600;
constexpr int kFieldTop = (games::kinds::kAreaHeight - 4 * kCell - 3 * kGap) / 2;

std::vector<games::kinds::Card> Board(int n, shell::Random& random) {
  const Row& row = kRows[n];
  const std::string id = std::string("pics/t5/all_") + row.id;
  games::kinds::Card sample;
  sample.picture = Kept(id + ".png");
  sample.place = {(kFieldLeft - kSample) / 2, (games::kinds::kAreaHeight - kSample) / 2, kSample, kSample};
  sample.art = {(kSample - kSampleArt) / 2, (kSample - kSampleArt) / 2, kSampleArt, kSampleArt};
  sample.clickable = false;
  std::vector<games::kinds::Card> board{sample};
  const int same = row.sameFrom + games::kinds::Pick(row.sameTo - row.sameFrom + 1, random);
  const std::vector<int> cells = games::kinds::Shuffled(16, random);
  for (int i = 0; i < 16; ++i) {
    games::kinds::Card c;
    c.right = i < same;
    // The others are the three versions in turn, so that each is there more than once.
    c.picture = c.right ? sample.picture : Kept(id + "_" + std::to_string(1 + (i - same) % 3) + ".png");
    c.place = {kFieldLeft + cells[i] % 4 * (kCell + kGap), kFieldTop + cells[i] / 4 * (kCell + kGap), kCell, kCell};
    c.art = {(kCell - kArt) / 2, (kCell - kArt) / 2, kArt, kArt};
    board.push_back(c);
  }
  return Framed(std::move(board));
}

// How many are left to find, for a child who cannot read yet: one circle under the sample for
// each one to find, empty until it is found, then green with the picture in it.
constexpr int kDot = 660, kDotRim = 60, kDotGap = 180, kDotArt = 420;
constexpr int kDotsTop = (games::kinds::kAreaHeight + kSample) / 2 + kFrameWidth + 360;
constexpr ui::Color kDotEmpty = 0xFFFFFF, kDotFound = ui::colors::kGreen, kDotRimColour = 0x2B2B2B;

class AllSame : public games::kinds::Choose {
 public:
  AllSame(games::GameScreen& screen, Spec spec) : Choose(screen, std::move(spec)) {
    for (int k = 0; k < kMaxSame; ++k) {
      Dot& d = dots_[k];
      d.rim = &screen.playArea().Add(ui::Kind::Shape, "toFindRim", {}, k);
      d.rim->shape = ui::ShapeForm::Circle;
      d.rim->fillColor = kDotRimColour;
      d.face = &screen.playArea().Add(ui::Kind::Shape, "toFind", {}, k);
      d.face->shape = ui::ShapeForm::Circle;
      d.picture = &screen.playArea().Add(ui::Kind::Image, "toFindPicture", {}, k);
      d.picture->stretch = true;
    }
  }

  void ShowTask(int n) override {
    Choose::ShowTask(n);
    // Every click on a card may find one, so each card's click also recounts.
    for (; wrapped_ < cards.size(); ++wrapped_)
      for (ui::Control* c : {cards[wrapped_], pictures[wrapped_], rings[wrapped_]})
        c->onClick = [this, click = c->onClick] {
          click();
          Count();
        };
    Count();
  }

 private:
  struct Dot {
    ui::Control *rim, *face, *picture;
  };
  void Count() {
    int all = 0, found = 0;
    const char* picture = "";
    for (size_t i = 0; i < board().size(); ++i) {
      if (!board()[i].clickable && !std::string(board()[i].picture).empty()) picture = board()[i].picture;
      if (!board()[i].right) continue;
      ++all;
      found += rings[i]->visible;
    }
    // A row centred under the sample.
    const int first = (kFieldLeft - all * kDot - (all - 1) * kDotGap) / 2;
    for (int k = 0; k < kMaxSame; ++k) {
      Dot& d = dots_[k];
      d.rim->visible = d.face->visible = k < all;
      d.picture->visible = k < found;
      const int x = first + k * (kDot + kDotGap);
      d.rim->rect = {x, kDotsTop, kDot, kDot};
      d.face->rect = {x + kDotRim, kDotsTop + kDotRim, kDot - 2 * kDotRim, kDot - 2 * kDotRim};
      d.face->fillColor = k < found ? kDotFound : kDotEmpty;
      d.picture->rect = {x + (kDot - kDotArt) / 2, kDotsTop + (kDot - kDotArt) / 2, kDotArt, kDotArt};
      d.picture->picture = picture;
    }
  }
  static constexpr int kMaxSame = 4;
  Dot dots_[kMaxSame];
  size_t wrapped_ = 0;
};

}  // namespace

std::unique_ptr<games::Game> MakeAllSame(games::GameScreen& screen) {
  // Three tasks differ in colour, two in a detail, three in direction.
  games::RoundRules rules = kRules;
  rules.bandEnds = {3, 5, 8};
  return std::make_unique<AllSame>(
      screen, games::kinds::Choose::Spec{.tasks = kTasks, .rules = rules, .cardColour = 0xFFFFFF,
                                         .board = Board, .answerAll = true});
}

}  // namespace theme5
