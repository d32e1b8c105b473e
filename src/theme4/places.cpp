// 4.1 Kde je kotě?, 4.3 Na zahradě and 4.4 Schovávaná: the picture or the place that a word of
// position names (v, na, pod, nad, vedle, mezi, před, za, u).
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "games/kinds/layouts.h"
#include "theme4/games.h"
#include "theme4/garden_spots.h"
#include "theme4/hiding_places.h"

namespace theme4 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
using games::kinds::Scenery;
using games::kinds::Kept;
using games::kPx;



// 4.1: three pictures of the kitten and its box; beside the one asked, the two positions most
// easily taken for it.
enum Where { kV, kNa, kVedle, kPod, kNad, kMezi, kPred, kZa };
constexpr const char* kKitten[8] = {"v", "na", "vedle", "pod", "nad", "mezi", "pred", "za"};
struct KittenRow {
  games::Task task;
  Where right, near1, near2;
};
const KittenRow kKittenRows[8] = {
    {{"\\sound\\s4\\g1_01.mp3"}, kV, kZa, kNa},
    {{"\\sound\\s4\\g1_02.mp3"}, kNa, kNad, kV},
    {{"\\sound\\s4\\g1_03.mp3"}, kVedle, kPred, kZa},
    {{"\\sound\\s4\\g1_04.mp3"}, kPod, kNad, kNa},
    {{"\\sound\\s4\\g1_05.mp3"}, kNad, kNa, kPod},
    {{"\\sound\\s4\\g1_06.mp3"}, kMezi, kVedle, kPred},
    {{"\\sound\\s4\\g1_07.mp3"}, kPred, kZa, kVedle},
    {{"\\sound\\s4\\g1_08.mp3"}, kZa, kPred, kV},
};
const auto kKittenTasks = games::kinds::Tasks(kKittenRows);

std::vector<Card> KittenBoard(int n, shell::Random& random) {
  const KittenRow& r = kKittenRows[n];
  const Where shown[3] = {r.right, r.near1, r.near2};
  const std::vector<int> at = games::kinds::Shuffled(3, random);
  std::vector<Card> board;
  constexpr int kCard = 270, kArt = 260;
  for (int i = 0; i < 3; ++i) {
    Card c;
    c.picture = Kept(std::string("pics/t4/kote_") + kKitten[shown[i]] + ".png");
    c.place = Px(31 + at[i] * 301, 170, kCard, kCard);
    c.art = Px((kCard - kArt) / 2, (kCard - kArt) / 2, kArt, kArt);
    c.right = i == 0;
    board.push_back(c);
  }
  return board;
}

// 4.3: every thing named is in the garden twice, once where the task says.
const games::Task kGardenTasks[8] = {
    {"\\sound\\s4\\g3_01.mp3"},
    {"\\sound\\s4\\g3_02.mp3"},
    {"\\sound\\s4\\g3_03.mp3"},
    {"\\sound\\s4\\g3_04.mp3"},
    {"\\sound\\s4\\g3_05.mp3"},
    {"\\sound\\s4\\g3_06.mp3"},
    {"\\sound\\s4\\g3_07.mp3"},
    {"\\sound\\s4\\g3_08.mp3"},
};
constexpr int kSceneLeft = games::kinds::kSceneLeftPx, kSceneTop = 28;

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// A scene that is itself an answer: a click anywhere on it that is no right place is wrong,
// so that no click goes unanswered.
Card Scene(const char* picture) {
  Card c = Scenery(picture, Px(kSceneLeft, kSceneTop, games::kinds::kSceneWidthPx, 560));
  c.clickable = true;
  return c;
}

std::vector<Card> GardenBoard(int n, shell::Random&) {
  std::vector<Card> board{Scene("pics/t4/zahrada.png")};
  int i = 0;
  for (const Spot& s : kGardenSpots) {
    Card c;
    c.place = Px(kSceneLeft + s.rect.left, kSceneTop + s.rect.top, s.rect.width, s.rect.height);
    c.transparent = true;
    // The spots come in pairs, the thing where the task says first.
    c.right = i++ == 2 * n;
    board.push_back(c);
  }
  return board;
}

// 4.4: the animal hides at the place the task says; found, or shown after a wrong answer, it
// peeks out there.
struct Hiding {
  games::Task task;
  const char* animal;  // media/pics/t4/vykuk_<animal>.png, drawn over its place
  // What the animal hides behind or sits on, which a child points at as its place too.
  std::array<ui::Rect, 2> also{};
};
const Hiding kHiding[8] = {
    {{"\\sound\\s4\\g4_01.mp3"}, "liska", {kTreeTrunk, kTreeCrown}},
    {{"\\sound\\s4\\g4_02.mp3"}, "jezek", {kBarrel}},
    {{"\\sound\\s4\\g4_03.mp3"}, "sova", {kTreeTrunk, kTreeCrown}},
    {{"\\sound\\s4\\g4_04.mp3"}, "zajic"},
    {{"\\sound\\s4\\g4_05.mp3"}, "kocka"},
    {{"\\sound\\s4\\g4_06.mp3"}, "myska"},
    {{"\\sound\\s4\\g4_07.mp3"}, "pes", {kBarrel}},
    {{"\\sound\\s4\\g4_08.mp3"}, "zaba"},
};
const auto kHidingTasks = games::kinds::Tasks(kHiding);

std::vector<Card> HidingBoard(int n, shell::Random&) {
  auto place = [](const ui::Rect& r) { return Px(kSceneLeft + r.left, kSceneTop + r.top, r.width, r.height); };
  std::vector<ui::Rect> right{kHidingPlaces[n].rect};
  for (const ui::Rect& r : kHiding[n].also)
    if (r.width > 0) right.push_back(r);
  std::vector<Card> board{Scene("pics/t4/schovka.png")};
  // The places of the eight answers come first in the table, in the order of the tasks; a
  // place under the right one's things is left out, as they lie over it.
  for (int i = 0; i < static_cast<int>(std::size(kHidingPlaces)); ++i) {
    const ui::Rect& r = kHidingPlaces[i].rect;
    if (i == n || std::any_of(right.begin(), right.end(), [&](const ui::Rect& k) { return Overlap(k, r); })) continue;
    Card c;
    c.place = place(r);
    c.transparent = true;
    board.push_back(c);
  }
  // The animal peeks out when found, or after a wrong answer.
  for (size_t k = 0; k < right.size(); ++k) {
    Card c;
    c.place = place(right[k]);
    c.art = {0, 0, c.place.width, c.place.height};
    c.transparent = true;
    c.right = true;
    c.ringed = k == 0;
    if (k == 0) {
      c.picture = Kept(std::string("pics/t4/vykuk_") + kHiding[n].animal + ".png");
      c.cover = "";
    }
    board.push_back(c);
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kKittenGame{
    .tasks = kKittenTasks, .rules = kRules, .cardColour = 0xFFFFFF, .board = KittenBoard};

const games::kinds::Choose::Spec kGardenGame{.tasks = kGardenTasks, .rules = kRules, .cardColour = 0, .board = GardenBoard};

const games::kinds::Choose::Spec kHidingGame{.tasks = kHidingTasks, .rules = kRules, .cardColour = 0, .board = HidingBoard};

}  // namespace theme4
