// 7.1 Největší, nejmenší and 7.3 Seřaď podle velikosti: things of one kind in different sizes,
// the biggest, smallest, tallest or shortest to be clicked, or all of them put in order.
#include <algorithm>
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme7/games.h"
#include "theme7/size_pictures.h"

namespace theme7 {

namespace {

using games::kinds::Card;
using games::kinds::Kept;
using games::kPx;

const SizePicture& Find(const char* id) {
  for (const SizePicture& s : kSizePictures)
    if (std::string(s.id) == id) return s;
  return kSizePictures[0];
}
const char* PictureOf(const char* id, int size) {
  return Kept("pics/t7/size_" + std::string(id) + "_" + std::to_string(size + 1) + ".png");
}

// 7.1: four of one thing; by band balls and animals, then heights, then lengths of things that
// do not start at one edge.
struct Compare {
  games::Task task;
  const char* id;
  bool biggest;
  bool lying;  // long things lie one above another
};
const Compare kCompare[8] = {
    {{"\\sound\\s7\\g1_01.mp3"}, "mic", true, false},
    {{"\\sound\\s7\\g1_02.mp3"}, "jablko", false, false},
    {{"\\sound\\s7\\g1_03.mp3"}, "pejsek", false, false},
    {{"\\sound\\s7\\g1_04.mp3"}, "strom", true, false},
    {{"\\sound\\s7\\g1_05.mp3"}, "vez", false, false},
    {{"\\sound\\s7\\g1_06.mp3"}, "dort", true, false},
    {{"\\sound\\s7\\g1_07.mp3"}, "had", true, true},
    {{"\\sound\\s7\\g1_08.mp3"}, "tuzka", false, true},
};
const auto kCompareTasks = games::kinds::Tasks(kCompare);

// The cards (pixels): standing things side by side, long things lying one above another.
constexpr int kStandingWidth = 210, kStandingHeight = 300, kLyingWidth = 340, kLyingHeight = 130, kLyingLeft = 20;
constexpr int kMargin = 10;

std::vector<Card> CompareBoard(int n, shell::Random& random) {
  const Compare& c = kCompare[n];
  const SizePicture& p = Find(c.id);
  // Four of the five sizes, so the biggest is not always the same one.
  const int skip = games::kinds::Pick(5, random);
  std::vector<int> sizes;
  for (int k = 0; k < 5; ++k)
    if (k != skip) sizes.push_back(k);
  const int answer = c.biggest ? sizes.back() : sizes.front();
  const std::vector<int> at = games::kinds::Shuffled(4, random);
  // The largest fits its card with a margin all round, the others kept in proportion to it.
  const double fit = c.lying ? std::min({1.0, (kLyingWidth - kLyingLeft - kMargin) / double(p.width[4]),
                                         (kLyingHeight - 2 * kMargin) / double(p.height[4])})
                             : std::min({1.0, (kStandingWidth - 2 * kMargin) / double(p.width[4]),
                                         (kStandingHeight - 2 * kMargin) / double(p.height[4])});
  std::vector<Card> board;
  for (int i = 0; i < 4; ++i) {
    const int k = sizes[i];
    const int w = static_cast<int>(p.width[k] * fit), h = static_cast<int>(p.height[k] * fit);
    Card card;
    card.picture = PictureOf(c.id, k);
    card.right = k == answer;
    if (c.lying) {
      // One above another, each starting somewhere else.
      card.place = {(60 + games::kinds::Pick(280, random)) * kPx, (20 + at[i] * 150) * kPx, kLyingWidth * kPx,
                    kLyingHeight * kPx};
      card.art = {kLyingLeft * kPx, (kLyingHeight - h) / 2 * kPx, w * kPx, h * kPx};
    } else {
      // Side by side, standing on one line.
      card.place = {(22 + at[i] * 229) * kPx, 150 * kPx, kStandingWidth * kPx, kStandingHeight * kPx};
      card.art = {(kStandingWidth - w) / 2 * kPx, (kStandingHeight - kMargin - h) * kPx, w * kPx, h * kPx};
    }
    board.push_back(card);
  }
  return board;
}

// 7.3: three, four or five of one thing into slots, the first at the left.
struct Sort {
  games::Task task;
  const char* id;
  bool ascending;
  int count;
};
const Sort kSort[8] = {
    {{"\\sound\\s7\\g3_01.mp3"}, "medvidek", true, 3},
    {{"\\sound\\s7\\g3_02.mp3"}, "mic", false, 3},
    {{"\\sound\\s7\\g3_03.mp3"}, "tuzka", true, 3},
    {{"\\sound\\s7\\g3_04.mp3"}, "strom", true, 4},
    {{"\\sound\\s7\\g3_05.mp3"}, "hrnek", true, 4},
    {{"\\sound\\s7\\g3_06.mp3"}, "had", false, 4},
    {{"\\sound\\s7\\g3_07.mp3"}, "vez", false, 5},
    {{"\\sound\\s7\\g3_08.mp3"}, "rybka", true, 5},
};
const auto kSortTasks = games::kinds::Tasks(kSort);

games::kinds::Drag::Board SortBoard(int n, shell::Random& random) {
  const Sort& s = kSort[n];
  const SizePicture& p = Find(s.id);
  const int count = s.count;
  // The sizes used: every other one of three, the four largest or all five.
  std::vector<int> sizes = count == 3 ? std::vector<int>{0, 2, 4} : count == 4 ? std::vector<int>{1, 2, 3, 4}
                                                                               : std::vector<int>{0, 1, 2, 3, 4};
  const int slot = 900 / count - 10;
  const int gap = (games::kAreaWidthPx - count * slot) / (count + 1);
  // Fitted to a slot, each kept in proportion to the others.
  const double scale = std::min({1.0, (slot - 10) / static_cast<double>(p.width[4]), 220.0 / p.height[4]});
  games::kinds::Drag::Board board;
  for (int i = 0; i < count; ++i) {
    const char* frame = i == 0 ? "pics/t3/slot1.png" : "pics/t7/slot.png";
    board.places.push_back({frame, {(gap + i * (slot + gap)) * kPx, 345 * kPx, slot * kPx, 250 * kPx}});
  }
  const std::vector<int> at = games::kinds::Shuffled(count, random);
  for (int i = 0; i < count; ++i) {
    const int k = sizes[s.ascending ? i : count - 1 - i];
    const int w = static_cast<int>(p.width[k] * scale), h = static_cast<int>(p.height[k] * scale);
    const int left = gap + at[i] * (slot + gap) + (slot - w) / 2;
    board.pieces.push_back({PictureOf(s.id, k), {left * kPx, (300 - h) * kPx, w * kPx, h * kPx}, i});
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kSizesGame{
    .tasks = kCompareTasks, .rules = kRules, .cardColour = 0xFFFFFF, .board = CompareBoard};

const games::kinds::Drag::Spec kSortingGame{kSortTasks, kRules, SortBoard};

}  // namespace theme7
