// 2.2 Tvary: twelve flat shapes in a grid of four by three; the task names a shape, then its
// colour too, then its size.
#include <algorithm>

#include "games/kinds/choose.h"
#include "games/play_area.h"
#include "theme2/colours.h"
#include "theme2/games.h"

namespace theme2 {

namespace {

enum Shape { kKruh, kCtverec, kTrojuhelnik, kObdelnik, kShapes };
enum Size { kSmall, kMiddle, kBig, kAnySize };

struct Wanted {
  Shape shape;
  int colour;  // a Colour, or -1 for any
  Size size;
};
const games::Task kTasks[8] = {
    {"\\sound\\s2\\g2_01.mp3"},
    {"\\sound\\s2\\g2_02.mp3"},
    {"\\sound\\s2\\g2_03.mp3"},
    {"\\sound\\s2\\g2_04.mp3"},
    {"\\sound\\s2\\g2_05.mp3"},
    {"\\sound\\s2\\g2_06.mp3"},
    {"\\sound\\s2\\g2_07.mp3"},
    {"\\sound\\s2\\g2_08.mp3"},
};
constexpr Wanted kWanted[8] = {
    {kKruh, -1, kAnySize},        {kCtverec, -1, kAnySize},       {kTrojuhelnik, -1, kAnySize},
    {kKruh, kModry, kAnySize},    {kObdelnik, kZluty, kAnySize},  {kTrojuhelnik, kCerveny, kAnySize},
    {kCtverec, kZeleny, kAnySize}, {kTrojuhelnik, kModry, kSmall},
};
constexpr Colour kPalette[6] = {kCerveny, kModry, kZluty, kZeleny, kOranzovy, kFialovy};
// A triangle stands in one of three ways; a square is never turned on its corner.
constexpr const char* kTriangles[3] = {"pics/t2/trojuhelnik.png", "pics/t2/trojuhelnik2.png",
                                       "pics/t2/trojuhelnik3.png"};

constexpr int kColumns = 4, kRows = 3, kCardWidth = 2900, kCardHeight = 2600;
constexpr int kGapX = (games::kAreaWidth - kColumns * kCardWidth) / (kColumns + 1);
constexpr int kGapY = (games::kAreaHeight - kRows * kCardHeight) / (kRows + 1);

struct Item {
  Shape shape;
  Colour colour;
  Size size;
  bool Matches(const Wanted& w) const {
    return shape == w.shape && (w.colour < 0 || colour == w.colour) && (w.size == kAnySize || size == w.size);
  }
};


games::kinds::Card CardOf(const Item& it, int cell, int triangle, bool right) {
  const ui::Rect place{kGapX + (cell % kColumns) * (kCardWidth + kGapX), kGapY + (cell / kColumns) * (kCardHeight + kGapY),
                       kCardWidth, kCardHeight};
  // Small, middle and big: a small one is plainly smaller than any other.
  const int side = it.size == kSmall ? 1000 : it.size == kMiddle ? 1700 : 2300;
  // A rectangle is twice as wide as high, and about as large as the others.
  const int height = it.shape == kObdelnik ? side * 55 / 100 : side;
  const int width = it.shape == kObdelnik ? 2 * height : side;
  const ui::Rect art{(kCardWidth - width) / 2, (kCardHeight - height) / 2, width, height};
  const char* picture = it.shape == kKruh ? "pics/t2/kruh.png" : it.shape == kCtverec ? "pics/t2/ctverec.png"
                      : it.shape == kObdelnik ? "pics/t2/obdelnik.png" : kTriangles[triangle];
  return {picture, kTint[it.colour], place, art, right};
}

std::vector<games::kinds::Card> Board(int n, shell::Random& random) {
  const Wanted& w = kWanted[n];
  std::vector<Item> items;
  Item right{w.shape, w.colour < 0 ? kPalette[games::kinds::Pick(6, random)] : static_cast<Colour>(w.colour),
             w.size == kSmall ? kSmall : static_cast<Size>(kMiddle + games::kinds::Pick(2, random))};
  items.push_back(right);
  // Tasks that name a colour or a size show the shape in other colours and sizes too, and
  // the colour in other shapes, so that the whole sentence has to be heard.
  if (w.colour >= 0) {
    items.push_back({w.shape, kPalette[(w.colour + 1 + games::kinds::Pick(5, random)) % 6], kBig});
    items.push_back({static_cast<Shape>((w.shape + 1 + games::kinds::Pick(3, random)) % kShapes), right.colour, kBig});
  }
  if (w.size == kSmall) items.push_back({w.shape, right.colour, kBig});
  while (items.size() < kColumns * kRows) {
    const Item it{static_cast<Shape>(games::kinds::Pick(kShapes, random)), kPalette[games::kinds::Pick(6, random)],
                  static_cast<Size>(games::kinds::Pick(3, random))};
    if (!it.Matches(w)) items.push_back(it);
  }
  const std::vector<int> cells = games::kinds::Shuffled(kColumns * kRows, random);
  std::vector<games::kinds::Card> board;
  for (size_t i = 0; i < items.size(); ++i)
    board.push_back(CardOf(items[i], cells[i], games::kinds::Pick(3, random), i == 0));
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kShapesGame{kTasks, kRules, 0xE8E8E8, Board};

}  // namespace theme2
