// 10.1 Vytleskej slovo: a picture and four buttons of one to four circles; the child claps the
// word and clicks how many syllables it has. 10.2 Slož slovo: syllable cards dragged into the
// slots under a picture in the right order; a card clicked without moving says itself.
#include <algorithm>

#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "games/words.h"
#include "theme10/games.h"

namespace theme10 {

namespace {

using games::kinds::Card;
using games::kinds::Px;
namespace words = games::words;

const ClapTask kClap[8] = {
    {{"\\sound\\s10\\g1_01.mp3", "\\sound\\deleni\\pes.mp3"}, "pes"},
    {{"\\sound\\s10\\g1_02.mp3", "\\sound\\deleni\\mic.mp3"}, "mic"},
    {{"\\sound\\s10\\g1_03.mp3", "\\sound\\deleni\\sova.mp3"}, "sova"},
    {{"\\sound\\s10\\g1_04.mp3", "\\sound\\deleni\\kolo.mp3"}, "kolo"},
    {{"\\sound\\s10\\g1_05.mp3", "\\sound\\deleni\\zirafa.mp3"}, "zirafa"},
    {{"\\sound\\s10\\g1_06.mp3", "\\sound\\deleni\\raketa.mp3"}, "raketa"},
    {{"\\sound\\s10\\g1_07.mp3", "\\sound\\deleni\\beruska.mp3"}, "beruska"},
    {{"\\sound\\s10\\g1_08.mp3", "\\sound\\deleni\\chobotnice.mp3"}, "chobotnice"},
};
const auto kClapTasks = games::kinds::Tasks(kClap);

const BuildTask kBuild[8] = {
    {{"\\sound\\s10\\g2_01.mp3", "\\sound\\deleni\\kolo.mp3"}, "kolo", {"ko", "lo"}, nullptr},
    {{"\\sound\\s10\\g2_02.mp3", "\\sound\\deleni\\ryba.mp3"}, "ryba", {"ry", "ba"}, nullptr},
    {{"\\sound\\s10\\g2_03.mp3", "\\sound\\deleni\\ruka.mp3"}, "ruka", {"ru", "ka"}, nullptr},
    {{"\\sound\\s10\\g2_04.mp3", "\\sound\\deleni\\noha.mp3"}, "noha", {"no", "ha"}, "ma"},
    {{"\\sound\\s10\\g2_05.mp3", "\\sound\\deleni\\duha.mp3"}, "duha", {"du", "ha"}, "le"},
    {{"\\sound\\s10\\g2_06.mp3", "\\sound\\deleni\\sova.mp3"}, "sova", {"so", "va"}, "po"},
    {{"\\sound\\s10\\g2_07.mp3", "\\sound\\deleni\\raketa.mp3"}, "raketa", {"ra", "ke", "ta"}, "se"},
    {{"\\sound\\s10\\g2_08.mp3", "\\sound\\deleni\\jahoda.mp3"}, "jahoda", {"ja", "ho", "da"}, "to"},
};
const auto kBuildTasks = games::kinds::Tasks(kBuild);

// The picture in its frame, clapping hands beside it, and the four buttons in their order.
std::vector<Card> ClapBoard(int n, shell::Random&) {
  std::vector<Card> board;
  constexpr int kFramed = 230, kArt = 216;  // the picture with its frame, and without
  Card picture;
  picture.picture = words::Picture(kClap[n].id);
  picture.place = Px((games::kAreaWidthPx - kFramed) / 2, 20, kFramed, kFramed);
  picture.art = Px((kFramed - kArt) / 2, (kFramed - kArt) / 2, kArt, kArt);
  picture.clickable = false;
  picture.ground = games::kinds::kSampleFrame;
  board.push_back(picture);
  board.push_back(games::kinds::Scenery("pics/t10/tleskani.png", Px((games::kAreaWidthPx + kFramed) / 2 + 40, 80, 120, 120)));
  const int syllables = words::SyllableCount(words::Find(kClap[n].id));
  constexpr int kButton = 200, kButtonHeight = 150;
  const int gap = (games::kAreaWidthPx - 4 * kButton) / 5;
  for (int k = 0; k < 4; ++k) {
    Card c;
    c.picture = games::kinds::Kept("pics/t10/kruzky_" + std::to_string(k + 1) + ".png");
    c.place = Px(gap + k * (kButton + gap), 330, kButton, kButtonHeight);
    c.art = Px((kButton - 180) / 2, (kButtonHeight - 98) / 2, 180, 98);
    c.right = k + 1 == syllables;
    // As the word is said by syllables after a wrong answer, the circles light one a syllable.
    if (c.right)
      for (int lit = 1; lit <= syllables; ++lit)
        c.spoken.push_back(games::kinds::Kept("pics/t10/kruzky_" + std::to_string(syllables) + "_" + std::to_string(lit) + ".png"));
    board.push_back(c);
  }
  return board;
}

// The picture at the top, a slot for each syllable under it, the cards in a shuffled row below.
games::kinds::Drag::Board BuildBoard(int n, shell::Random& random) {
  const BuildTask& t = kBuild[n];
  games::kinds::Drag::Board board;
  board.scenery.push_back({words::Picture(t.id), Px((games::kAreaWidthPx - 200) / 2, 10, 200, 200)});
  int slots = 0;
  while (slots < 3 && t.syllables[slots]) ++slots;
  constexpr int kW = 200, kH = 130, kGap = 24;
  const int from = (games::kAreaWidthPx - slots * kW - (slots - 1) * kGap) / 2;
  for (int s = 0; s < slots; ++s) board.places.push_back({"pics/t10/slabika_misto.png", Px(from + s * (kW + kGap), 230, kW, kH)});
  std::vector<const char*> cards(t.syllables, t.syllables + slots);
  if (t.extra) cards.push_back(t.extra);
  const int count = static_cast<int>(cards.size());
  std::vector<int> at = games::kinds::Shuffled(count, random);
  // The syllables never lie in the word's order already: the child would have nothing to build.
  bool inOrder = true;
  for (int c = 1; c < slots; ++c) inOrder = inOrder && at[c - 1] < at[c];
  if (inOrder) std::swap(at[0], at[1]);
  const int cardsFrom = (games::kAreaWidthPx - count * kW - (count - 1) * kGap) / 2;
  for (int c = 0; c < count; ++c) {
    games::kinds::Drag::Piece piece{words::SyllableCard(cards[c]), Px(cardsFrom + at[c] * (kW + kGap), 440, kW, kH),
                                    c < slots ? c : -1};
    piece.clip = words::SyllableClip(cards[c]);
    board.pieces.push_back(piece);
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kClappingGame{
    .tasks = kClapTasks, .rules = kRules, .cardColour = kCardColour, .board = ClapBoard};

const games::kinds::Drag::Spec kBuildingGame{.tasks = kBuildTasks, .rules = kRules, .board = BuildBoard};

std::span<const ClapTask> ClapTasks() { return kClap; }
std::span<const BuildTask> BuildTasks() { return kBuild; }

}  // namespace theme10
