// 6.2 Co zmizelo? and 6.3 Kde to bylo?: a board is shown for a while, then hidden; the question
// asks what is gone, or where a picture was.
#include <algorithm>

#include "games/kinds/layouts.h"
#include "theme6/games.h"

namespace theme6 {

namespace {

using games::kinds::Card;
using games::kinds::kAreaWidth;

constexpr int kCard = 2250, kArt = 1920, kGap = 450;

Card PictureCard(int k, int left, int top) {
  Card c;
  c.picture = CardPicture(k);
  c.place = {left, top, kCard, kCard};
  c.art = {(kCard - kArt) / 2, (kCard - kArt) / 2, kArt, kArt};
  return c;
}

// The left edge of card i of a row of n, centred.
int RowLeft(int i, int n) { return (kAreaWidth - n * kCard - (n - 1) * kGap) / 2 + i * (kCard + kGap); }

// 6.2: three, four or five pictures by band; one goes. The easy choice is between it and two
// never shown, the harder ones between it and two still on the board; the hardest closes the
// row up, so its gap does not give it away.
const games::Task kAsk{"\\sound\\s6\\g2_ask.mp3"};
const games::Task kAskTasks[8] = {kAsk, kAsk, kAsk, kAsk, kAsk, kAsk, kAsk, kAsk};
constexpr ui::Color kRowGround = 0xE8F4E0;

std::vector<Card> VanishedBoard(int n, shell::Random& random) {
  const int band = n < 3 ? 0 : n < 6 ? 1 : 2;
  const int shown = 3 + band;
  const std::vector<int> pick = games::kinds::Shuffled(PictureCount(), random);
  const int gone = games::kinds::Pick(shown, random);
  std::vector<Card> board;
  for (int i = 0, after = 0; i < shown; ++i) {
    Card c = PictureCard(pick[i], RowLeft(i, shown), 450);
    c.clickable = false;
    c.ground = kRowGround;
    c.phases = games::kinds::kShowPhase;
    board.push_back(c);
    if (i == gone) continue;
    // The row as it comes back: the gap left open, or closed up.
    if (band == 2) c.place.left = RowLeft(after++, shown - 1);
    c.phases = games::kinds::kAskPhase;
    board.push_back(c);
  }
  std::vector<int> others;
  if (band == 0) {
    others = {pick[shown], pick[shown + 1]};
  } else {
    for (int i = 0; i < shown; ++i)
      if (i != gone) others.push_back(pick[i]);
    const std::vector<int> two = games::kinds::Shuffled(static_cast<int>(others.size()), random);
    others = {others[two[0]], others[two[1]]};
  }
  const std::vector<int> options{pick[gone], others[0], others[1]};
  const std::vector<int> place = games::kinds::Shuffled(3, random);
  for (int i = 0; i < 3; ++i) {
    Card c = PictureCard(options[i], RowLeft(place[i], 3), 5400);
    c.right = i == 0;
    c.phases = games::kinds::kAskPhase;
    board.push_back(c);
  }
  return board;
}

// 6.3: four, six or nine cards by band, shown and turned face down; the question names one.
struct WhereRow {
  games::Task task;
  const char* id;
};
const WhereRow kWhere[8] = {
    {{"\\sound\\s6\\g3_01.mp3"}, "ball"},
    {{"\\sound\\s6\\g3_02.mp3"}, "owl"},
    {{"\\sound\\s6\\g3_03.mp3"}, "car"},
    {{"\\sound\\s6\\g3_04.mp3"}, "fox"},
    {{"\\sound\\s6\\g3_05.mp3"}, "key"},
    {{"\\sound\\s6\\g3_06.mp3"}, "sun"},
    {{"\\sound\\s6\\g3_07.mp3"}, "fish"},
    {{"\\sound\\s6\\g3_08.mp3"}, "tree"},
};
const auto kWhereTasks = games::kinds::Tasks(kWhere);

int Band(int n) { return n < 3 ? 0 : n < 6 ? 1 : 2; }

std::vector<Card> WhereBoard(int n, shell::Random& random) {
  constexpr int kColumns[3] = {2, 3, 3}, kRows[3] = {2, 2, 3};
  const int band = Band(n);
  const int columns = kColumns[band], rows = kRows[band], count = columns * rows;
  const int target = PictureIndex(kWhere[n].id);
  std::vector<int> pick = games::kinds::Shuffled(PictureCount(), random);
  pick.erase(std::find(pick.begin(), pick.end(), target));
  pick.insert(pick.begin(), target);
  const std::vector<int> cell = games::kinds::Shuffled(count, random);
  const int top = (games::kAreaHeight - rows * kCard - (rows - 1) * kGap) / 2;
  std::vector<Card> board;
  for (int i = 0; i < count; ++i) {
    Card c = PictureCard(pick[i], RowLeft(cell[i] % columns, columns), top + cell[i] / columns * (kCard + kGap));
    c.right = i == 0;
    c.cover = "pics/t6/back.png";
    board.push_back(c);
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kWhatVanishedGame = [] {
  games::kinds::Choose::Spec spec{.tasks = kAskTasks, .rules = kRules, .cardColour = 0xFFFFFF, .board = VanishedBoard};
  spec.preview = games::kinds::Choose::Preview{
      {"\\sound\\s6\\g2_show.mp3"},
      [](int) { return kTiming.vanishedShowMs; },
      kTiming.vanishedCurtainMs};
  return spec;
}();

const games::kinds::Choose::Spec kWhereWasItGame = [] {
  // The question names the picture: it is heard to its end before a card is taken.
  games::RoundRules rules = kRules;
  rules.holdWhileSpoken = true;
  games::kinds::Choose::Spec spec{.tasks = kWhereTasks, .rules = rules, .cardColour = 0xFFFFFF, .board = WhereBoard};
  spec.preview = games::kinds::Choose::Preview{
      {"\\sound\\s6\\g3_show.mp3"},
      [](int n) { return kTiming.whereShowMs[Band(n)]; }, 0};
  return spec;
}();

}  // namespace theme6
