// 7.2 Kde je víc?: plates and baskets with different numbers of things, the one with more,
// fewer or the same to be clicked; and 7.4 Nakupujeme: the named number of things dragged
// into a basket, then the done button.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme7/games.h"

namespace theme7 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
using games::kinds::Scenery;
using games::kinds::Kept;
using games::kPx;



// 7.2: how many there are must not follow from how crowded a dish looks: in half the tasks the
// dish with the most has them close together or smaller, in the others spread wide.
struct Dish {
  int count;
  bool wide;   // spread over the whole dish, or close together in its middle
  bool small;  // the things drawn smaller
};
struct More {
  games::Task task;
  const char* item;  // media/pics/t7/item_<item>_m.png and _s.png
  bool basket;       // baskets rather than plates
  Dish dishes[3];
  int dishCount;
  int right;   // which dish answers
  int sample;  // things in the frame to match; 0: no frame
};
const More kMore[8] = {
    {{"\\sound\\s7\\g2_01.mp3"}, "jahoda", false, {{2, false, false}, {6, true, false}}, 2, 1, 0},
    {{"\\sound\\s7\\g2_02.mp3"}, "hruska", false, {{5, false, false}, {2, true, false}}, 2, 1, 0},
    {{"\\sound\\s7\\g2_03.mp3"}, "jablko", false, {{3, false, false}, {7, true, true}}, 2, 1, 0},
    {{"\\sound\\s7\\g2_04.mp3"}, "orech", false, {{4, true, false}, {6, false, false}}, 2, 0, 0},
    {{"\\sound\\s7\\g2_05.mp3"}, "svestka", false, {{5, true, false}, {7, false, true}}, 2, 1, 0},
    {{"\\sound\\s7\\g2_06.mp3"}, "tresen", false, {{3, false, false}, {4, true, false}}, 2, 0, 0},
    {{"\\sound\\s7\\g2_07.mp3"}, "houba", true, {{3, false, false}, {4, false, false}, {5, true, true}}, 3, 1, 4},
    {{"\\sound\\s7\\g2_08.mp3"}, "vajicko", true, {{5, true, false}, {6, true, false}, {8, false, true}}, 3, 2, 0},
};
const auto kMoreTasks = games::kinds::Tasks(kMore);

// Where things may lie (pixels of a picture drawn 260 wide, as in its drawing): on a plate
// the white middle inside its blue line, in a basket the woven floor below the rim; in the
// sample's frame its pale ground.
struct Ground {
  double cx, cy, rx, ry;
};
constexpr Ground kPlateGround{130, 130, 88, 88}, kBasketGround{130, 124, 106, 42};
constexpr int kGap = 4;  // pixels between things lying close together
// The things' sizes (pixels): baskets hold theirs on a narrow floor.
constexpr int kOnPlate = 46, kOnPlateSmall = 34, kInBasket = 36, kInBasketSmall = 28;

// Where n things lie, in steps of one thing and a gap, round the middle: one in the middle,
// or a ring (with one more in its middle from seven on); in a basket two rows, each thing
// between two of the other row.
std::vector<std::pair<double, double>> Pattern(int n, bool rows) {
  std::vector<std::pair<double, double>> at;
  if (n == 1) return {{0, 0}};
  if (rows) {
    const int top = (n + 1) / 2, bottom = n / 2;
    const double shift = top == bottom ? 0.25 : 0;
    for (int i = 0; i < top; ++i) at.push_back({i - (top - 1) / 2.0 - shift, bottom ? -0.433 : 0});
    for (int i = 0; i < bottom; ++i) at.push_back({i - (bottom - 1) / 2.0 + shift, 0.433});
    return at;
  }
  int ring = n;
  if (n >= 7) {
    at.push_back({0, 0});
    --ring;
  }
  const double radius = std::max(n >= 7 ? 1.0 : 0.0, 0.5 / std::sin(std::numbers::pi / ring));
  for (int i = 0; i < ring; ++i) {
    const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / ring;
    at.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return at;
}

// Whether things of this size, with their middles at these points, lie wholly on the ground.
bool OnGround(const std::vector<std::pair<double, double>>& at, double step, int size, const Ground& g) {
  for (const auto& [x, y] : at)
    for (int k = 0; k < 36; ++k) {
      const double px = x * step + size / 2.0 * std::cos(k * std::numbers::pi / 18), py = y * step + size / 2.0 * std::sin(k * std::numbers::pi / 18);
      if ((px / g.rx) * (px / g.rx) + (py / g.ry) * (py / g.ry) > 1) return false;
    }
  return true;
}

// The things of one dish drawn scale times its drawing's size, its left top at (left, top);
// close together they lie a gap apart, spread wide as far apart as the ground allows.
void Lay(std::vector<Card>& board, const char* item, const Dish& d, bool basket, Ground g, int left, int top,
         double scale) {
  const int size = basket ? (d.small ? kInBasketSmall : kInBasket) : (d.small ? kOnPlateSmall : kOnPlate);
  g = {g.cx * scale, g.cy * scale, g.rx * scale, g.ry * scale};
  const auto at = Pattern(d.count, basket);
  double step = size + kGap;
  while (d.wide && OnGround(at, step + 1, size, g)) ++step;
  const char* picture = Kept("pics/t7/item_" + std::string(item) + (d.small ? "_s" : "_m") + ".png");
  for (const auto& [x, y] : at) {
    const int cx = left + static_cast<int>(std::lround(g.cx + x * step));
    const int cy = top + static_cast<int>(std::lround(g.cy + y * step));
    board.push_back(Scenery(picture, Px(cx - size / 2, cy - size / 2, size, size)));
  }
}

std::vector<Card> MoreBoard(int n, shell::Random& random) {
  const More& m = kMore[n];
  std::vector<Card> board;
  const int count = m.dishCount;
  const std::vector<int> at = games::kinds::Shuffled(count, random);
  // Three baskets stand beside the frame, or wider without it; two plates in the middle.
  const int width = m.sample ? 240 : m.basket ? 290 : 260, height = m.basket ? width * 220 / 260 : width;
  const int gap = m.sample ? 12 : 40;
  const int frame = m.sample ? 170 : 0;
  const int left0 = m.sample ? 10 + frame + gap : (games::kAreaWidthPx - count * width - (count - 1) * gap) / 2;
  const int step = width + gap, top = 150;
  if (m.sample) {
    // The frame's pale ground is 156 of its 200 pixels.
    const int frameTop = top + (height - frame) / 2;
    board.push_back(Scenery("pics/t7/ramecek.png", Px(10, frameTop, frame, frame)));
    constexpr Ground kFrameGround{100, 100, 76, 76};
    Lay(board, m.item, {m.sample, false, false}, false, kFrameGround, 10, frameTop, frame / 200.0);
  }
  for (int i = 0; i < count; ++i) {
    const int left = left0 + at[i] * step;
    board.push_back(Scenery(m.basket ? "pics/t7/kosik.png" : "pics/t7/talir.png", Px(left, top, width, height)));
    Lay(board, m.item, m.dishes[i], m.basket, m.basket ? kBasketGround : kPlateGround, left, top, width / 260.0);
  }
  // The dishes' hot spots lie above the things on them.
  for (int i = 0; i < count; ++i) {
    Card spot;
    spot.place = Px(left0 + at[i] * step, top, width, height);
    spot.transparent = true;
    spot.right = i == m.right;
    board.push_back(spot);
  }
  return board;
}

// 7.4: the goods lie on a stall; the child puts the number asked into the basket and presses
// the done button. The last two ask for as many as lie on the plate, and one more. After a
// wrong count the number asked is said again with the thing's name (the basket shows it
// against the number given).
enum Goods { kHruska, kBanan, kJablko, kSvestka, kCitron, kJahoda, kMrkev, kGoods };
constexpr const char* kGoodsId[kGoods] = {"hruska", "banan", "jablko", "svestka", "citron", "jahoda", "mrkev"};
struct Shop {
  games::Task task;
  Goods goods;
  int count;
  int onPlate;  // the same things on the plate, to count; 0: no plate
};
const Shop kShop[8] = {
    {{"\\sound\\s7\\g4_01.mp3", "\\sound\\s7\\g4_01o.mp3"}, kHruska, 2, 0},
    {{"\\sound\\s7\\g4_02.mp3", "\\sound\\s7\\g4_02o.mp3"}, kBanan, 1, 0},
    {{"\\sound\\s7\\g4_03.mp3", "\\sound\\s7\\g4_03o.mp3"}, kJablko, 3, 0},
    {{"\\sound\\s7\\g4_04.mp3", "\\sound\\s7\\g4_04o.mp3"}, kSvestka, 5, 0},
    {{"\\sound\\s7\\g4_05.mp3", "\\sound\\s7\\g4_05o.mp3"}, kCitron, 4, 0},
    {{"\\sound\\s7\\g4_06.mp3", "\\sound\\s7\\g4_06o.mp3"}, kJahoda, 6, 0},
    {{"\\sound\\s7\\g4_07.mp3", "\\sound\\s7\\g4_07o.mp3"}, kMrkev, 4, 4},
    {{"\\sound\\s7\\g4_08.mp3", "\\sound\\s7\\g4_08o.mp3"}, kJablko, 4, 3},
};
const auto kShopTasks = games::kinds::Tasks(kShop);

constexpr int kGoodsSize = 70;  // a thing of the stall, on it, on the plate or in the basket
const char* GoodsPicture(int g) { return Kept("pics/t7/nakup_" + std::string(kGoodsId[g]) + ".png"); }

games::kinds::Drag::Board ShopBoard(int n, shell::Random& random) {
  const Shop& s = kShop[n];
  games::kinds::Drag::Board board;
  board.scenery.push_back({"pics/t7/stanek_trh.png", Px(games::kinds::kSceneLeftPx, 8, games::kinds::kSceneWidthPx, 300)});
  const ui::Rect basket = Px(360, 420, 220, 170);
  board.scenery.push_back({"pics/t7/nakup_kosik.png", basket});
  board.places.push_back({"", basket});
  board.overlay.push_back({"pics/t7/nakup_kosik_predek.png", basket});
  if (s.onPlate) {
    board.scenery.push_back({"pics/t7/talir_maly.png", Px(40, 430, 220, 160)});
    for (int i = 0; i < s.onPlate; ++i)
      board.scenery.push_back({GoodsPicture(s.goods), Px(60 + i * 45, 470 + (i % 2) * 20, kGoodsSize, kGoodsSize)});
  }
  // More of the asked ones than asked, and two of two others.
  std::vector<int> goods(s.count + 2, s.goods);
  const std::vector<int> others = games::kinds::Shuffled(kGoods, random);
  for (int k = 0, added = 0; k < kGoods && added < 2; ++k)
    if (others[k] != s.goods) {
      goods.insert(goods.end(), 2, others[k]);
      ++added;
    }
  const std::vector<int> slot = games::kinds::Shuffled(static_cast<int>(goods.size()), random);
  for (size_t i = 0; i < goods.size(); ++i) {
    const int row = slot[i] / 6, column = slot[i] % 6;
    // Two rows on the stall, the front one on the counter, each thing clear of every other.
    board.pieces.push_back({GoodsPicture(goods[i]), Px(140 + column * 110 + row * 55, 78 + row * 70, kGoodsSize, kGoodsSize), 0, goods[i]});
  }
  board.wantKind = s.goods;
  board.wantCount = s.count;
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kMoreGame{.tasks = kMoreTasks, .rules = kRules, .cardColour = 0, .board = MoreBoard};

const games::kinds::Drag::Spec kShoppingGame = [] {
  // The pause after a wrong count holds the number said again and time to compare the counts.
  games::RoundRules rules = kRules;
  rules.wrongPauseMs = std::max(rules.wrongPauseMs, 2600);
  games::kinds::Drag::Spec spec{kShopTasks, rules, ShopBoard};
  spec.doneButton = "pics/t7/hotovo.png";
  spec.donePlace = Px(720, 440, 150, 150);
  return spec;
}();

}  // namespace theme7
