// 7.2 Kde je víc?: plates and baskets with different numbers of things, the one with more,
// fewer or the same to be clicked; and 7.4 Nakupujeme: the named number of things dragged
// into a basket, then the done button.
#include <algorithm>
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme7/games.h"

namespace theme7 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
using games::kinds::Scenery;
using games::kinds::Kept;
constexpr int kPx = ui::kTwipsPerPixel;



// Where the things lie on a dish, as offsets of their middles from its middle (pixels):
// close together, or spread wide. How many there are must not follow from how much room
// they take.
constexpr int kClose[8][2] = {{-30, -30}, {30, 30}, {30, -30}, {-30, 30}, {0, 0}, {0, -60}, {0, 60}, {-60, 0}};
constexpr int kWide[8][2] = {{-70, -60}, {70, 60}, {65, -65}, {-65, 65}, {0, 0}, {0, -85}, {0, 85}, {-85, 0}};

struct Dish {
  int count;
  bool wide;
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
    {{"Klikni na talíř, na kterém je víc jahod.", "\\sound\\s7\\g2_01.mp3"}, "jahoda", false, {{2, true, false}, {6, false, false}}, 2, 1, 0},
    {{"Klikni na talíř, na kterém je méně hrušek.", "\\sound\\s7\\g2_02.mp3"}, "hruska", false, {{5, false, false}, {2, true, false}}, 2, 1, 0},
    {{"Klikni na talíř, na kterém je víc jablek.", "\\sound\\s7\\g2_03.mp3"}, "jablko", false, {{3, true, false}, {7, false, true}}, 2, 1, 0},
    {{"Klikni na talíř, na kterém je méně ořechů.", "\\sound\\s7\\g2_04.mp3"}, "orech", false, {{4, true, false}, {6, false, false}}, 2, 0, 0},
    {{"Klikni na talíř, na kterém je víc švestek.", "\\sound\\s7\\g2_05.mp3"}, "svestka", false, {{5, true, false}, {7, false, true}}, 2, 1, 0},
    {{"Klikni na talíř, na kterém je méně třešní.", "\\sound\\s7\\g2_06.mp3"}, "tresen", false, {{3, true, false}, {4, false, false}}, 2, 0, 0},
    {{"Klikni na košík, ve kterém je stejně hub jako v rámečku.", "\\sound\\s7\\g2_07.mp3"}, "houba", true, {{3, true, false}, {4, false, false}, {5, false, true}}, 3, 1, 4},
    {{"Klikni na košík, ve kterém je nejvíc vajíček.", "\\sound\\s7\\g2_08.mp3"}, "vajicko", true, {{5, true, false}, {6, false, false}, {8, false, true}}, 3, 2, 0},
};
const auto kMoreTasks = games::kinds::Tasks(kMore);

// The things of one dish around its middle (pixels).
void Lay(std::vector<Card>& board, const char* item, const Dish& d, int cx, int cy, double squeeze) {
  const int size = d.small ? 40 : 56;
  const char* picture = Kept("pics/t7/item_" + std::string(item) + (d.small ? "_s" : "_m") + ".png");
  for (int i = 0; i < d.count; ++i) {
    const int(*at)[2] = d.wide ? kWide : kClose;
    const int x = cx + static_cast<int>(at[i][0] * squeeze), y = cy + static_cast<int>(at[i][1] * squeeze);
    board.push_back(Scenery(picture, Px(x - size / 2, y - size / 2, size, size)));
  }
}

std::vector<Card> MoreBoard(int n, shell::Random& random) {
  const More& m = kMore[n];
  std::vector<Card> board;
  const int count = m.dishCount;
  const std::vector<int> at = games::kinds::Shuffled(count, random);
  const int left0 = m.sample ? 230 : (937 - count * 260 - (count - 1) * 40) / 2;
  const int step = m.sample ? 235 : 300;
  const int width = m.sample ? 225 : 260, height = m.basket ? width * 220 / 260 : width;
  if (m.sample) {
    board.push_back(Scenery("pics/t7/ramecek.png", Px(15, 200, 200, 200)));
    Lay(board, m.item, {m.sample, false, false}, 115, 300, 0.8);
  }
  std::vector<size_t> spots;
  for (int i = 0; i < count; ++i) {
    const int left = left0 + at[i] * step, top = 150;
    board.push_back(Scenery(m.basket ? "pics/t7/kosik.png" : "pics/t7/talir.png", Px(left, top, width, height)));
    Lay(board, m.item, m.dishes[i], left + width / 2, top + height / 2, width / 260.0);
  }
  // The dishes' hot spots lie above the things on them.
  for (int i = 0; i < count; ++i) {
    Card spot;
    spot.place = Px(left0 + at[i] * step, 150, width, height);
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
    {{"Dej do košíku dvě hrušky a klikni na zelené tlačítko.", "\\sound\\s7\\g4_01.mp3", "\\sound\\s7\\g4_01o.mp3"}, kHruska, 2, 0},
    {{"Dej do košíku jeden banán a klikni na zelené tlačítko.", "\\sound\\s7\\g4_02.mp3", "\\sound\\s7\\g4_02o.mp3"}, kBanan, 1, 0},
    {{"Dej do košíku tři jablka a klikni na zelené tlačítko.", "\\sound\\s7\\g4_03.mp3", "\\sound\\s7\\g4_03o.mp3"}, kJablko, 3, 0},
    {{"Dej do košíku pět švestek a klikni na zelené tlačítko.", "\\sound\\s7\\g4_04.mp3", "\\sound\\s7\\g4_04o.mp3"}, kSvestka, 5, 0},
    {{"Dej do košíku čtyři citrony a klikni na zelené tlačítko.", "\\sound\\s7\\g4_05.mp3", "\\sound\\s7\\g4_05o.mp3"}, kCitron, 4, 0},
    {{"Dej do košíku šest jahod a klikni na zelené tlačítko.", "\\sound\\s7\\g4_06.mp3", "\\sound\\s7\\g4_06o.mp3"}, kJahoda, 6, 0},
    {{"Dej do košíku tolik mrkví, kolik je jich na talíři, a klikni na zelené tlačítko.", "\\sound\\s7\\g4_07.mp3", "\\sound\\s7\\g4_07o.mp3"}, kMrkev, 4, 4},
    {{"Dej do košíku o jedno jablko víc, než je na talíři, a klikni na zelené tlačítko.", "\\sound\\s7\\g4_08.mp3", "\\sound\\s7\\g4_08o.mp3"}, kJablko, 4, 3},
};
const auto kShopTasks = games::kinds::Tasks(kShop);

const char* GoodsPicture(int g) { return Kept("pics/t7/nakup_" + std::string(kGoodsId[g]) + ".png"); }

games::kinds::Drag::Board ShopBoard(int n, shell::Random& random) {
  const Shop& s = kShop[n];
  games::kinds::Drag::Board board;
  board.scenery.push_back({"pics/t7/stanek_trh.png", Px(18, 8, 900, 300)});
  const ui::Rect basket = Px(360, 420, 220, 170);
  board.scenery.push_back({"pics/t7/nakup_kosik.png", basket});
  board.places.push_back({"", basket});
  board.overlay.push_back({"pics/t7/nakup_kosik_predek.png", basket});
  if (s.onPlate) {
    board.scenery.push_back({"pics/t7/talir_maly.png", Px(40, 430, 220, 160)});
    for (int i = 0; i < s.onPlate; ++i)
      board.scenery.push_back({GoodsPicture(s.goods), Px(60 + i * 45, 470 + (i % 2) * 20, 70, 70)});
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
    board.pieces.push_back({GoodsPicture(goods[i]), Px(140 + column * 110 + row * 55, 78 + row * 70, 70, 70), 0, goods[i]});
  }
  board.wantKind = s.goods;
  board.wantCount = s.count;
  return board;
}

}  // namespace

std::unique_ptr<games::Game> MakeMore(games::GameScreen& screen) {
  return std::make_unique<games::kinds::Choose>(
      screen, games::kinds::Choose::Spec{.tasks = kMoreTasks, .rules = kRules, .cardColour = 0, .board = MoreBoard});
}

std::unique_ptr<games::Game> MakeShopping(games::GameScreen& screen) {
  // The pause after a wrong count holds the number said again and time to compare the counts.
  games::RoundRules rules = kRules;
  rules.wrongPauseMs = std::max(rules.wrongPauseMs, 2600);
  games::kinds::Drag::Spec spec{kShopTasks, rules, ShopBoard};
  spec.doneButton = "pics/t7/hotovo.png";
  spec.donePlace = Px(720, 440, 150, 150);
  return std::make_unique<games::kinds::Drag>(screen, std::move(spec));
}

}  // namespace theme7
