// 2.1 Barevné balonky: six balloons on the sky, the named colour once among them.
#include "games/kinds/choose.h"
#include "games/play_area.h"
#include "theme2/colours.h"
#include "theme2/games.h"

namespace theme2 {

namespace {

// The task's colour, in the order of the table.
constexpr Colour kNamed[8] = {kCerveny, kModry, kZluty, kZeleny, kOranzovy, kHnedy, kFialovy, kRuzovy};
const games::Task kTasks[8] = {
    {"\\sound\\s2\\g1_01.mp3"},
    {"\\sound\\s2\\g1_02.mp3"},
    {"\\sound\\s2\\g1_03.mp3"},
    {"\\sound\\s2\\g1_04.mp3"},
    {"\\sound\\s2\\g1_05.mp3"},
    {"\\sound\\s2\\g1_06.mp3"},
    {"\\sound\\s2\\g1_07.mp3"},
    {"\\sound\\s2\\g1_08.mp3"},
};

constexpr int kBalloons = 6;
// Each balloon is its own card, string and all (130 x 200 pixels drawn 120 wide): the sky
// around it is no answer.
constexpr int kCardWidth = 1800, kCardHeight = 2770, kGap = (games::kAreaWidth - kBalloons * kCardWidth) / (kBalloons + 1);
constexpr ui::Rect kArt{0, 0, kCardWidth, kCardHeight};

std::vector<games::kinds::Card> Board(int n, shell::Random& random) {
  // The easy tasks never show red, green and brown together: a boy who cannot tell them
  // apart still meets the easy colours first.
  std::vector<Colour> others;
  for (int c = 0; c < kColours; ++c) {
    if (c == kNamed[n] || c == kCerny) continue;
    if (n < 3 && (c == kZeleny || c == kHnedy)) continue;
    others.push_back(static_cast<Colour>(c));
  }
  const std::vector<int> pick = games::kinds::Shuffled(static_cast<int>(others.size()), random);
  const std::vector<int> place = games::kinds::Shuffled(kBalloons, random);
  std::vector<games::kinds::Card> board;
  for (int i = 0; i < kBalloons; ++i) {
    const Colour c = i == 0 ? kNamed[n] : others[pick[i - 1]];
    const int at = place[i];
    // Every other balloon floats a little higher.
    const ui::Rect where{kGap + at * (kCardWidth + kGap), at % 2 ? 2200 : 1000, kCardWidth, kCardHeight};
    games::kinds::Card balloon{"pics/t2/balonek.png", kTint[c], where, kArt, i == 0};
    balloon.transparent = true;
    board.push_back(balloon);
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kBalloonsGame{kTasks, kRules, 0xBFE6FF, Board};

}  // namespace theme2
