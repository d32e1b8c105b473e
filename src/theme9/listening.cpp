// The four listening games of theme 9 ("Poznávání hlásek"): the pictures are named in the clip
// from left to right, no answer is taken until it has been spoken, and the pause after a wrong
// answer says the word that was meant while its picture blinks.
// 9.1 Slyšíš dobře?: three pictures, two of them a pair of words that differ in one sound.
// 9.2 Na co začíná? and 9.4 Na co končí?: the picture whose word starts or ends with the sound
// heard. 9.3 Košíky: the picture into the basket whose word starts the same way.
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "games/words.h"
#include "theme9/games.h"

namespace theme9 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
namespace words = games::words;

// Three cards in one row, in the order the clip names them.
constexpr int kCard = 240, kArt = 216, kTop = 150;

std::vector<Card> Named(const char* const (&ids)[3], int right) {
  std::vector<Card> board;
  const int gap = (games::kAreaWidthPx - 3 * kCard) / 4;
  for (int i = 0; i < 3; ++i) {
    Card c;
    c.picture = words::Picture(ids[i]);
    c.place = Px(gap + i * (kCard + gap), kTop, kCard, kCard);
    c.art = Px((kCard - kArt) / 2, (kCard - kArt) / 2, kArt, kArt);
    c.right = i == right;
    board.push_back(c);
  }
  return board;
}

// Each pair is asked in three versions, the word asked first, second or third in the row, so
// that where it lies tells nothing.
const PairTask kPairs[24] = {
    {{"\\sound\\s9\\g1_01.mp3", "\\sound\\slova\\pes.mp3"}, {"pes", "les", "lev"}, 0},
    {{"\\sound\\s9\\g1_02.mp3", "\\sound\\slova\\les.mp3"}, {"pes", "les", "lev"}, 1},
    {{"\\sound\\s9\\g1_17.mp3", "\\sound\\slova\\les.mp3"}, {"pes", "lev", "les"}, 2},
    {{"\\sound\\s9\\g1_03.mp3", "\\sound\\slova\\had.mp3"}, {"had", "hrad", "sad"}, 0},
    {{"\\sound\\s9\\g1_04.mp3", "\\sound\\slova\\hrad.mp3"}, {"had", "hrad", "sad"}, 1},
    {{"\\sound\\s9\\g1_18.mp3", "\\sound\\slova\\had.mp3"}, {"hrad", "sad", "had"}, 2},
    {{"\\sound\\s9\\g1_05.mp3", "\\sound\\slova\\mouka.mp3"}, {"mouka", "moucha", "louka"}, 0},
    {{"\\sound\\s9\\g1_06.mp3", "\\sound\\slova\\moucha.mp3"}, {"mouka", "moucha", "louka"}, 1},
    {{"\\sound\\s9\\g1_19.mp3", "\\sound\\slova\\moucha.mp3"}, {"mouka", "louka", "moucha"}, 2},
    {{"\\sound\\s9\\g1_07.mp3", "\\sound\\slova\\krava.mp3"}, {"krava", "trava", "kolo"}, 0},
    {{"\\sound\\s9\\g1_08.mp3", "\\sound\\slova\\trava.mp3"}, {"krava", "trava", "kolo"}, 1},
    {{"\\sound\\s9\\g1_20.mp3", "\\sound\\slova\\krava.mp3"}, {"trava", "kolo", "krava"}, 2},
    {{"\\sound\\s9\\g1_09.mp3", "\\sound\\slova\\zub.mp3"}, {"zub", "dub", "dum"}, 0},
    {{"\\sound\\s9\\g1_10.mp3", "\\sound\\slova\\dub.mp3"}, {"zub", "dub", "dum"}, 1},
    {{"\\sound\\s9\\g1_21.mp3", "\\sound\\slova\\dub.mp3"}, {"zub", "dum", "dub"}, 2},
    {{"\\sound\\s9\\g1_11.mp3", "\\sound\\slova\\kosh.mp3"}, {"kosh", "kos", "nos"}, 0},
    {{"\\sound\\s9\\g1_12.mp3", "\\sound\\slova\\kos.mp3"}, {"kosh", "kos", "nos"}, 1},
    {{"\\sound\\s9\\g1_22.mp3", "\\sound\\slova\\kosh.mp3"}, {"kos", "nos", "kosh"}, 2},
    {{"\\sound\\s9\\g1_13.mp3", "\\sound\\slova\\koza.mp3"}, {"koza", "kosa", "vosa"}, 0},
    {{"\\sound\\s9\\g1_14.mp3", "\\sound\\slova\\kosa.mp3"}, {"koza", "kosa", "vosa"}, 1},
    {{"\\sound\\s9\\g1_23.mp3", "\\sound\\slova\\kosa.mp3"}, {"koza", "vosa", "kosa"}, 2},
    {{"\\sound\\s9\\g1_15.mp3", "\\sound\\slova\\myska.mp3"}, {"myska", "miska", "mydlo"}, 0},
    {{"\\sound\\s9\\g1_16.mp3", "\\sound\\slova\\miska.mp3"}, {"myska", "miska", "mydlo"}, 1},
    {{"\\sound\\s9\\g1_24.mp3", "\\sound\\slova\\myska.mp3"}, {"miska", "mydlo", "myska"}, 2},
};
const auto kPairTasks = games::kinds::Tasks(kPairs);

const SoundTask kFirst[8] = {
    {{"\\sound\\s9\\g2_01.mp3", "\\sound\\slova\\mys.mp3"}, {"kolo", "mys", "duha"}, 1, "m"},
    {{"\\sound\\s9\\g2_02.mp3", "\\sound\\slova\\ananas.mp3"}, {"okno", "ucho", "ananas"}, 2, "a"},
    {{"\\sound\\s9\\g2_03.mp3", "\\sound\\slova\\opice.mp3"}, {"opice", "ucho", "ryba"}, 0, "o"},
    {{"\\sound\\s9\\g2_04.mp3", "\\sound\\slova\\sova.mp3"}, {"ruka", "balon", "sova"}, 2, "s"},
    {{"\\sound\\s9\\g2_05.mp3", "\\sound\\slova\\lampa.mp3"}, {"ryba", "lampa", "dum"}, 1, "l"},
    {{"\\sound\\s9\\g2_06.mp3", "\\sound\\slova\\ucho.mp3"}, {"oko", "ucho", "iglu"}, 1, "u"},
    {{"\\sound\\s9\\g2_07.mp3", "\\sound\\slova\\shala.mp3"}, {"sova", "pes", "shala"}, 2, "sh"},
    {{"\\sound\\s9\\g2_08.mp3", "\\sound\\slova\\raketa.mp3"}, {"raketa", "lampa", "nos"}, 0, "r"},
};
const SoundTask kLast[8] = {
    {{"\\sound\\s9\\g4_01.mp3", "\\sound\\slova\\ryba.mp3"}, {"slon", "ryba", "mic"}, 1, "a"},
    {{"\\sound\\s9\\g4_02.mp3", "\\sound\\slova\\kolo.mp3"}, {"pes", "dum", "kolo"}, 2, "o"},
    {{"\\sound\\s9\\g4_03.mp3", "\\sound\\slova\\slunce.mp3"}, {"slunce", "nos", "klic"}, 0, "e"},
    {{"\\sound\\s9\\g4_04.mp3", "\\sound\\slova\\nos.mp3"}, {"kolo", "strom", "nos"}, 2, "s"},
    {{"\\sound\\s9\\g4_05.mp3", "\\sound\\slova\\dum.mp3"}, {"stul", "dum", "rak"}, 1, "m"},
    {{"\\sound\\s9\\g4_06.mp3", "\\sound\\slova\\motyl.mp3"}, {"motyl", "slon", "pes"}, 0, "l"},
    {{"\\sound\\s9\\g4_07.mp3", "\\sound\\slova\\mys.mp3"}, {"nos", "kun", "mys"}, 2, "sh"},
    {{"\\sound\\s9\\g4_08.mp3", "\\sound\\slova\\hroch.mp3"}, {"rak", "hroch", "kocka"}, 1, "ch"},
};
const auto kFirstTasks = games::kinds::Tasks(kFirst);
const auto kLastTasks = games::kinds::Tasks(kLast);

const BasketTask kBaskets[8] = {
    {{"\\sound\\s9\\g3_01.mp3", "\\sound\\slova\\sova.mp3"}, "slon", {"sova", "mys"}, 0},
    {{"\\sound\\s9\\g3_02.mp3", "\\sound\\slova\\mys.mp3"}, "meloun", {"sova", "mys"}, 1},
    {{"\\sound\\s9\\g3_03.mp3", "\\sound\\slova\\sova.mp3"}, "syr", {"sova", "mys"}, 0},
    {{"\\sound\\s9\\g3_04.mp3", "\\sound\\slova\\mys.mp3"}, "motyl", {"sova", "mys"}, 1},
    {{"\\sound\\s9\\g3_05.mp3", "\\sound\\slova\\kolo.mp3"}, "kocka", {"kolo", "pes"}, 0},
    {{"\\sound\\s9\\g3_06.mp3", "\\sound\\slova\\pes.mp3"}, "pavouk", {"kolo", "pes"}, 1},
    {{"\\sound\\s9\\g3_07.mp3", "\\sound\\slova\\kolo.mp3"}, "kamen", {"kolo", "pes"}, 0},
    {{"\\sound\\s9\\g3_08.mp3", "\\sound\\slova\\pes.mp3"}, "paprika", {"kolo", "pes"}, 1},
};
const auto kBasketTasks = games::kinds::Tasks(kBaskets);

constexpr int kBasketWidth = 260, kBasketHeight = 220, kKey = 150, kPiece = 170;
constexpr int kBasketMargin = 70;  // each basket this far from its side of the area

games::kinds::Drag::Board BasketBoard(int n, shell::Random&) {
  const BasketTask& b = kBaskets[n];
  games::kinds::Drag::Board board;
  for (int k = 0; k < 2; ++k) {
    const int left = k == 0 ? kBasketMargin : games::kAreaWidthPx - kBasketMargin - kBasketWidth;
    // The basket's word stands above it.
    board.scenery.push_back({words::Picture(b.keys[k]), Px(left + (kBasketWidth - kKey) / 2, 200, kKey, kKey)});
    board.places.push_back({"pics/t7/kosik.png", Px(left, 370, kBasketWidth, kBasketHeight)});
  }
  board.pieces.push_back({words::Picture(b.id), Px((games::kAreaWidthPx - kPiece) / 2, 40, kPiece, kPiece), b.right});
  return board;
}

// 9.2 and 9.4: the three pictures named, the one whose word starts or ends with the sound.
games::kinds::Choose::Spec SoundGame(std::span<const games::Task> tasks, const SoundTask (&rows)[8]) {
  return {.tasks = tasks, .rules = kRules, .cardColour = kCardColour, .board = [&rows](int n, shell::Random&) {
            return Named(rows[n].ids, rows[n].right);
          }};
}

}  // namespace

const games::kinds::Choose::Spec kListeningGame{
    .tasks = kPairTasks, .rules = kRules, .cardColour = kCardColour,
    .board = [](int row, shell::Random&) { return Named(kPairs[row].ids, kPairs[row].asked); }, .variants = 3};

const games::kinds::Choose::Spec kFirstSoundGame = SoundGame(kFirstTasks, kFirst);

const games::kinds::Drag::Spec kBasketsGame = [] {
  // Two bands of four, one pair of baskets each: the baskets stay while the child learns them.
  games::RoundRules rules = kRules;
  rules.bandEnds = {4, 8};
  return games::kinds::Drag::Spec{.tasks = kBasketTasks, .rules = rules, .board = BasketBoard};
}();

const games::kinds::Choose::Spec kLastSoundGame = SoundGame(kLastTasks, kLast);

std::span<const PairTask> PairTasks() { return kPairs; }
std::span<const SoundTask> FirstSoundTasks() { return kFirst; }
std::span<const SoundTask> LastSoundTasks() { return kLast; }
std::span<const BasketTask> BasketTasks() { return kBaskets; }

}  // namespace theme9
