// 3.1 Vláček, 3.2 Fronta na zmrzlinu and 3.4 Poličky: which animal or toy stands at the place
// an ordinal names, counted from the locomotive, the stall, the top or the bottom.
#include <string>

#include "games/kinds/layouts.h"
#include "theme3/games.h"

namespace theme3 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
using games::kinds::Scenery;
using games::kinds::Kept;
using games::kPx;


Card HotSpot(ui::Rect place, bool right) {
  Card c;
  c.place = place;
  c.transparent = true;
  c.right = right;
  return c;
}

// 3.1: the locomotive drives to the left; wagon 0 is right behind it.
struct Row {
  games::Task task;
  int place;
};
const Row kTrain[8] = {
    {{"\\sound\\s3\\g1_01.mp3"}, 0},
    {{"\\sound\\s3\\g1_02.mp3"}, 4},
    {{"\\sound\\s3\\g1_03.mp3"}, 1},
    {{"\\sound\\s3\\g1_04.mp3"}, 2},
    {{"\\sound\\s3\\g1_05.mp3"}, 2},
    {{"\\sound\\s3\\g1_06.mp3"}, 3},
    {{"\\sound\\s3\\g1_07.mp3"}, 4},
    {{"\\sound\\s3\\g1_08.mp3"}, 3},
};
const auto kTrainTasks = games::kinds::Tasks(kTrain);
constexpr const char* kPassengers[6] = {"cat", "dog", "fox", "owl", "hedgehog", "frog"};
constexpr int kRails = 430, kWagonTop = 340, kFirstWagon = 200, kWagonStep = 140;
constexpr int kWagonWidth = 140, kWagonHeight = 90, kPassenger = 96;

std::vector<Card> TrainBoard(int n, shell::Random& random) {
  std::vector<Card> board{Scenery("pics/t3/koleje.png", Px(0, kRails, games::kAreaWidthPx, 24)),
                          Scenery("pics/t3/lokomotiva.png", Px(20, kRails - 170, 180, 170))};
  // The animals change places at every task: the sentence never names one.
  const std::vector<int> who = games::kinds::Shuffled(6, random);
  for (int w = 0; w < 5; ++w) {
    const int left = kFirstWagon + w * kWagonStep;
    // Each sits in its wagon with its lower quarter behind the wagon's side.
    board.push_back(Scenery(Kept(std::string("pupils/") + kPassengers[who[w]] + ".png"), Px(left + 22, kWagonTop + 24 - kPassenger, kPassenger, kPassenger)));
    board.push_back(Scenery("pics/t3/vagon.png", Px(left, kWagonTop, kWagonWidth, kWagonHeight)));
    board.push_back(Scenery("pics/t3/vagon_predek.png", Px(left, kWagonTop, kWagonWidth, kWagonHeight)));
  }
  for (int w = 0; w < 5; ++w)
    board.push_back(HotSpot(Px(kFirstWagon + w * kWagonStep, kWagonTop - 72, kWagonStep, kRails - kWagonTop + 72), w == kTrain[n].place));
  return board;
}

// 3.2: the stall is at the right; the first in the queue stands at it.
const Row kQueue[8] = {
    {{"\\sound\\s3\\g2_01.mp3"}, 0},
    {{"\\sound\\s3\\g2_02.mp3"}, 4},
    {{"\\sound\\s3\\g2_03.mp3"}, 1},
    {{"\\sound\\s3\\g2_04.mp3"}, 2},
    {{"\\sound\\s3\\g2_05.mp3"}, 3},
    {{"\\sound\\s3\\g2_06.mp3"}, 2},
    {{"\\sound\\s3\\g2_07.mp3"}, 3},
    {{"\\sound\\s3\\g2_08.mp3"}, 1},
};
const auto kQueueTasks = games::kinds::Tasks(kQueue);
// From the stall backwards; the last keeps as far from the left edge as the stall from the right.
constexpr const char* kInQueue[5] = {"pics/t3/fronta_zajic.png", "pics/t3/fronta_liska.png", "pics/t3/fronta_jezek.png",
                                     "pics/t3/fronta_sova.png", "pics/t3/fronta_kocka.png"};
constexpr int kGround = 520;

std::vector<Card> QueueBoard(int n, shell::Random&) {
  std::vector<Card> board{Scenery("pics/t3/stanek.png", Px(700, kGround - 320, 220, 320))};
  for (int k = 0; k < 5; ++k) {
    Card c = HotSpot(Px(562 - 136 * k, kGround - 160, 130, 160), k == kQueue[n].place);
    c.picture = kInQueue[k];
    c.art = {0, 0, c.place.width, c.place.height};
    board.push_back(c);
  }
  return board;
}

// 3.4: five shelves, counted from the top (0) or the bottom; the toys change places.
const Row kShelves[8] = {
    {{"\\sound\\s3\\g4_01.mp3"}, 0},
    {{"\\sound\\s3\\g4_02.mp3"}, 4},
    {{"\\sound\\s3\\g4_03.mp3"}, 2},
    {{"\\sound\\s3\\g4_04.mp3"}, 3},
    {{"\\sound\\s3\\g4_05.mp3"}, 1},
    {{"\\sound\\s3\\g4_06.mp3"}, 1},
    {{"\\sound\\s3\\g4_07.mp3"}, 3},
    {{"\\sound\\s3\\g4_08.mp3"}, 2},
};
const auto kShelfTasks = games::kinds::Tasks(kShelves);
constexpr const char* kToys[7] = {"micek", "panenka", "auticko", "medvidek", "kostka", "kacenka", "raketa"};
// The shelf unit and the top of each of its boards, from the top (pixels).
constexpr int kUnitLeft = (games::kAreaWidthPx - 360) / 2, kUnitTop = 8;
constexpr int kBoards[5] = {112, 227, 342, 457, 572};

std::vector<Card> ShelfBoard(int n, shell::Random& random) {
  std::vector<Card> board{Scenery("pics/t3/regal.png", Px(kUnitLeft, kUnitTop, 360, 600))};
  const std::vector<int> toy = games::kinds::Shuffled(7, random);
  for (int s = 0; s < 5; ++s) {
    const int surface = kUnitTop + kBoards[s];
    // The whole compartment above the board is the toy's hot spot.
    Card c = HotSpot(Px(kUnitLeft + 20, surface - 110, 320, 110), s == kShelves[n].place);
    c.picture = Kept(std::string("pics/t3/hracka_") + kToys[toy[s]] + ".png");
    c.art = Px(110, 10, 100, 100);
    board.push_back(c);
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kTrainGame{.tasks = kTrainTasks, .rules = kRules, .cardColour = 0, .board = TrainBoard};

const games::kinds::Choose::Spec kQueueGame{.tasks = kQueueTasks, .rules = kRules, .cardColour = 0, .board = QueueBoard};

const games::kinds::Choose::Spec kShelvesGame{.tasks = kShelfTasks, .rules = kRules, .cardColour = 0, .board = ShelfBoard};

}  // namespace theme3
