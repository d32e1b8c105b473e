// 8.3 Skládačka: the pieces of a picture dragged into its outline; the finished picture is named.
// 8.4 Co chybí?: a picture with a part missing, and four parts to choose the one that belongs.
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "games/words.h"
#include "theme8/games.h"

namespace theme8 {

namespace {

using games::kinds::Kept;
using games::kinds::Px;

// 8.3: two halves, then three strips, then four quarters of a picture of 360 px.
struct Puzzle {
  games::Task task;
  const char* id;
  int pieces;
};
#define PUZZLE(id, n) \
  {{"\\sound\\s8\\g3.mp3", nullptr, "\\sound\\slova\\" id ".mp3"}, id, n}
const Puzzle kPuzzles[8] = {PUZZLE("jablko", 2), PUZZLE("mic", 2),    PUZZLE("slunce", 2), PUZZLE("auto", 3),
                            PUZZLE("raketa", 3), PUZZLE("ryba", 3), PUZZLE("sova", 4),   PUZZLE("domek", 4)};
#undef PUZZLE
const auto kPuzzleTasks = games::kinds::Tasks(kPuzzles);

constexpr int kSize = 360, kLeft = 50, kTop = 120;

// Piece k of a picture cut into n, in pixels of the picture.
ui::Rect Cut(int n, int k) {
  if (n == 2) return {k * 180, 0, 180, 360};
  if (n == 3) return {k * 120, 0, 120, 360};
  return {k % 2 * 180, k / 2 * 180, 180, 180};
}

games::kinds::Drag::Board PuzzleBoard(int n, shell::Random& random) {
  const Puzzle& p = kPuzzles[n];
  const std::string id = std::string("pics/t8/skladacka_") + p.id;
  games::kinds::Drag::Board board;
  board.scenery.push_back({Kept(id + "_obrys.png"), Px(kLeft, kTop, kSize, kSize)});
  // The pieces wait on the right, in a shuffled order.
  const std::vector<int> at = games::kinds::Shuffled(p.pieces, random);
  for (int k = 0; k < p.pieces; ++k) {
    const ui::Rect c = Cut(p.pieces, k);
    board.places.push_back({"", Px(kLeft + c.left, kTop + c.top, c.width, c.height)});
    const int slot = at[k];
    ui::Rect home;
    if (p.pieces == 4) home = Px(500 + slot % 2 * 200, 60 + slot / 2 * 230, c.width, c.height);
    else home = Px(480 + slot * (p.pieces == 2 ? 220 : 150), 120, c.width, c.height);
    board.pieces.push_back({Kept(id + "_" + std::to_string(k + 1) + ".png"), home, k});
  }
  return board;
}

// 8.4: the picture, the part it lacks and three that do not belong there.
struct Missing {
  const char* id;
  const char* parts[4];  // the right one first
};
const Missing kMissing[8] = {
    {"hrnek", {"ousko", "kolo", "zobak", "komin"}},  {"dum", {"dvere", "kolo", "ocas", "hubicka"}},
    {"auto", {"kolo", "ousko", "dvere", "zobak"}},   {"kocka", {"ocas", "zobak", "noha", "hubicka"}},
    {"stul", {"noha", "ocas", "kolo", "nos"}},       {"konvice", {"hubicka", "nos", "ousko", "komin"}},
    {"oblicej", {"nos", "zobak", "hubicka", "kolo"}}, {"ptacek", {"zobak", "nos", "ocas", "hubicka"}},
};
const games::Task kMissingTask{"\\sound\\s8\\g4.mp3"};
const games::Task kMissingTasks[8] = {kMissingTask, kMissingTask, kMissingTask, kMissingTask,
                                      kMissingTask, kMissingTask, kMissingTask, kMissingTask};

constexpr int kPicture = 300, kPictureMargin = 12;  // pixels: the pictures are drawn 300 wide

std::vector<games::kinds::Card> MissingBoard(int n, shell::Random& random) {
  const Missing& m = kMissing[n];
  std::vector<const char*> parts;
  for (const char* part : m.parts) parts.push_back(Kept("pics/t8/dil_" + std::string(part) + ".png"));
  auto board = games::kinds::SampleAndCards(Kept("pics/t8/chybi_" + std::string(m.id) + ".png"), parts, 0, random);
  // The picture is looked at closely, for a gap that may be small: it stands at its full size
  // above the parts.
  games::kinds::Card& picture = board.front();
  picture.place = Px((games::kAreaWidthPx - kPicture - 2 * kPictureMargin) / 2, 6, kPicture + 2 * kPictureMargin,
                     kPicture + 2 * kPictureMargin);
  picture.art = Px(kPictureMargin, kPictureMargin, kPicture, kPicture);
  const int partsTop = picture.place.top + picture.place.height + 20 * games::kPx;
  for (size_t i = 1; i < board.size(); ++i) board[i].place.top = partsTop;
  return board;
}

}  // namespace

const games::kinds::Drag::Spec kPuzzleGame = [] {
  // After the last piece the picture is named before the next one comes.
  games::RoundRules rules = kRules;
  rules.rightPauseMs = 1800;
  return games::kinds::Drag::Spec{.tasks = kPuzzleTasks, .rules = rules, .board = PuzzleBoard};
}();

const games::kinds::Choose::Spec kMissingGame{
    .tasks = kMissingTasks, .rules = kRules, .cardColour = kCardColour, .board = MissingBoard};

}  // namespace theme8
