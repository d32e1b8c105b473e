// 8.1 Co bude dál?: a row that repeats by a rule, its next place empty, and three pictures below
// to choose from. 8.2 Co patří do okénka?: a table where each row and each column keeps a rule,
// one window empty, and three or four pictures to choose from.
#include <string>

#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"
#include "theme8/games.h"

namespace theme8 {

namespace {

using games::kinds::Card;
using games::kinds::Px;

// One thing of a row or a table: a picture, its colour (the shapes are white, coloured by the
// program) and its size in per cent of its place.
struct Thing {
  const char* picture;
  ui::Color tint = ui::colors::kWhite;
  int size = 100;
  bool operator==(const Thing& o) const {
    return std::string(picture) == o.picture && tint == o.tint && size == o.size;
  }
};

constexpr ui::Color kWhite = ui::colors::kWhite;
constexpr ui::Color kRed = 0xE53935, kBlue = 0x1E63D6, kGreen = 0x2E9E3E, kYellow = 0xF6C21C;
const Thing kApple{"pics/t8/ovoce_jablko.png"}, kPear{"pics/t8/ovoce_hruska.png"}, kPlum{"pics/t8/ovoce_svestka.png"},
    kStrawberry{"pics/t8/ovoce_jahoda.png"};
constexpr const char* kCircle = "pics/t2/kruh.png";
constexpr const char* kSquare = "pics/t2/ctverec.png";
constexpr const char* kTriangle = "pics/t2/trojuhelnik.png";
constexpr const char* kAsk = "pics/t8/otaznik.png";

Thing Shape(const char* shape, ui::Color colour, int size = 85) { return {shape, colour, size}; }
Thing Dots(int n) { return {games::kinds::Kept("pics/t8/tecky_" + std::to_string(n) + ".png")}; }

const games::Task kRowTask{"\\sound\\s8\\g1.mp3"};
const games::Task kRowTasks[8] = {kRowTask, kRowTask, kRowTask, kRowTask, kRowTask, kRowTask, kRowTask, kRowTask};

// A row and its answer, then the two other pictures offered. By band: two things taking turns
// or two and one; then a thing twice, three in turn, pairs; then sizes and a growing count.
struct Row {
  std::vector<Thing> row;
  Thing next;
  Thing others[2];
};
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {{kApple, kPear, kApple, kPear, kApple, kPear}, kApple, {kPear, kPlum}},
      {{Shape(kCircle, kRed), Shape(kCircle, kBlue), Shape(kCircle, kRed), Shape(kCircle, kBlue), Shape(kCircle, kRed),
        Shape(kCircle, kBlue)},
       Shape(kCircle, kRed),
       {Shape(kCircle, kBlue), Shape(kTriangle, kRed)}},
      {{Shape(kCircle, kYellow), Shape(kCircle, kYellow), Shape(kTriangle, kYellow), Shape(kCircle, kYellow),
        Shape(kCircle, kYellow), Shape(kTriangle, kYellow)},
       Shape(kCircle, kYellow),
       {Shape(kTriangle, kYellow), Shape(kSquare, kYellow)}},
      {{kStrawberry, kPear, kPear, kStrawberry, kPear, kPear}, kStrawberry, {kPear, kApple}},
      {{kApple, kPear, kPlum, kApple, kPear, kPlum}, kApple, {kPlum, kPear}},
      {{Shape(kSquare, kGreen), Shape(kSquare, kGreen), Shape(kCircle, kGreen), Shape(kCircle, kGreen),
        Shape(kSquare, kGreen), Shape(kSquare, kGreen)},
       Shape(kCircle, kGreen),
       {Shape(kSquare, kGreen), Shape(kTriangle, kGreen)}},
      {{{kApple.picture, kWhite, 100}, {kApple.picture, kWhite, 55}, {kApple.picture, kWhite, 55},
        {kApple.picture, kWhite, 100}, {kApple.picture, kWhite, 55}, {kApple.picture, kWhite, 55}},
       {kApple.picture, kWhite, 100},
       {{kApple.picture, kWhite, 55}, {kPear.picture, kWhite, 100}}},
      {{Dots(1), Dots(2), Dots(3)}, Dots(4), {Dots(3), Dots(2)}},
  };
  return rows;
}
// A card with a thing on it, the picture centred at its size.
Card Put(const Thing& t, ui::Rect place, bool clickable, bool right = false) {
  Card c;
  c.picture = t.picture;
  c.tint = t.tint;
  c.place = place;
  const int w = place.width * 85 / 100 * t.size / 100, h = place.height * 85 / 100 * t.size / 100;
  c.art = {(place.width - w) / 2, (place.height - h) / 2, w, h};
  c.clickable = clickable;
  c.right = right;
  return c;
}

// The options in a row under the task, in a shuffled order; the first is the answer.
void Offer(std::vector<Card>& board, const std::vector<Thing>& options, int top, int size, shell::Random& random) {
  const int n = static_cast<int>(options.size());
  const int gap = (games::kAreaWidthPx - n * size) / (n + 1);
  const std::vector<int> at = games::kinds::Shuffled(n, random);
  for (int i = 0; i < n; ++i) board.push_back(Put(options[i], Px(gap + at[i] * (size + gap), top, size, size), true, i == 0));
}

std::vector<Card> RowBoard(int n, shell::Random& random) {
  const Row& r = Rows()[n];
  std::vector<Card> board;
  const int cells = static_cast<int>(r.row.size()) + 1;
  constexpr int kCell = 118, kGap = 10;
  const int from = (games::kAreaWidthPx - cells * kCell - (cells - 1) * kGap) / 2;
  for (int i = 0; i < cells; ++i) {
    const ui::Rect place = Px(from + i * (kCell + kGap), 60, kCell, kCell);
    Card c = Put(i + 1 < cells ? r.row[i] : Thing{kAsk}, place, false);
    if (i + 1 == cells) c.ground = games::kinds::kSampleFrame;
    board.push_back(c);
  }
  Offer(board, {r.next, r.others[0], r.others[1]}, 330, 190, random);
  return board;
}

// 8.2: the rule of the rows and of the columns, by band: colour and shape in two by two, then
// in three by three, then size and fruit in three by three.
const games::Task kMatrixTask{"\\sound\\s8\\g2.mp3"};
const games::Task kMatrixTasks[8] = {kMatrixTask, kMatrixTask, kMatrixTask, kMatrixTask,
                                     kMatrixTask, kMatrixTask, kMatrixTask, kMatrixTask};

Thing Cell(int n, int row, int column) {
  static const ui::Color colours[4][3] = {
      {kRed, kBlue, kGreen}, {kYellow, kGreen, kRed}, {kBlue, kRed, kYellow}, {kGreen, kYellow, kBlue}};
  static const char* const shapes[4][3] = {{kCircle, kSquare, kTriangle},
                                           {kTriangle, kCircle, kSquare},
                                           {kSquare, kTriangle, kCircle},
                                           {kCircle, kTriangle, kSquare}};
  static const Thing fruit[3] = {kApple, kPear, kStrawberry};
  if (n >= 6) {
    Thing t = fruit[(column + n) % 3];
    t.size = 100 - 25 * row;
    return t;
  }
  return Shape(shapes[n % 4][column], colours[(n + 1) % 4][row]);
}

std::vector<Card> MatrixBoard(int n, shell::Random& random) {
  const int size = n < 3 ? 2 : 3;
  const int empty = games::kinds::Pick(size * size, random);
  const int er = empty / size, ec = empty % size;
  std::vector<Card> board;
  constexpr int kCell = 150, kGap = 12;
  // The table in the middle of the left part, the options on the right.
  const int side = size * kCell + (size - 1) * kGap;
  const int top = (games::kAreaHeightPx - side) / 2, left = (560 - side) / 2;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const ui::Rect place = Px(left + c * (kCell + kGap), top + r * (kCell + kGap), kCell, kCell);
      const bool gap = r == er && c == ec;
      Card card = Put(gap ? Thing{kAsk} : Cell(n, r, c), place, false);
      if (gap) card.ground = games::kinds::kSampleFrame;
      board.push_back(card);
    }
  // The answer, the one beside it in its row and the one above or below it in its column: each
  // keeps one rule and breaks the other. The largest tables add one that breaks both.
  std::vector<Thing> options{Cell(n, er, ec), Cell(n, er, (ec + 1) % size), Cell(n, (er + 1) % size, ec)};
  if (size == 3) options.push_back(Cell(n, (er + 1) % size, (ec + 1) % size));
  const int count = static_cast<int>(options.size());
  constexpr int kOption = 150;
  const std::vector<int> at = games::kinds::Shuffled(count, random);
  for (int i = 0; i < count; ++i) {
    const int k = at[i];
    board.push_back(
        Put(options[i], Px(600 + (k % 2) * (kOption + 24), 120 + (k / 2) * (kOption + 24), kOption, kOption), true, i == 0));
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kRowsGame{
    .tasks = kRowTasks, .rules = kRules, .cardColour = kCardColour, .board = RowBoard};

const games::kinds::Choose::Spec kMatrixGame{
    .tasks = kMatrixTasks, .rules = kRules, .cardColour = kCardColour, .board = MatrixBoard};

}  // namespace theme8
