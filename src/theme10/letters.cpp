// 10.3 Které písmeno?: a picture and three capital letters; the child clicks the one its word
// starts with. 10.4 Písmenkové pexeso: pairs of a letter and a picture whose word starts with it;
// a turned letter says its sound, a turned picture its word.
#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"
#include "games/kinds/pairs.h"
#include "games/words.h"
#include "theme10/games.h"

namespace theme10 {

namespace {

namespace words = games::words;

const LetterTask kLetter[8] = {
    {{"\\sound\\s10\\g3_01.mp3", "\\sound\\s10\\g3_01o.mp3"}, "ananas", {"a", "o", "u"}},
    {{"\\sound\\s10\\g3_02.mp3", "\\sound\\s10\\g3_02o.mp3"}, "opice", {"o", "a", "i"}},
    {{"\\sound\\s10\\g3_03.mp3", "\\sound\\s10\\g3_03o.mp3"}, "ucho", {"u", "o", "e"}},
    {{"\\sound\\s10\\g3_04.mp3", "\\sound\\s10\\g3_04o.mp3"}, "mys", {"m", "l", "s"}},
    {{"\\sound\\s10\\g3_05.mp3", "\\sound\\s10\\g3_05o.mp3"}, "lampa", {"l", "m", "t"}},
    {{"\\sound\\s10\\g3_06.mp3", "\\sound\\s10\\g3_06o.mp3"}, "sova", {"s", "m", "p"}},
    {{"\\sound\\s10\\g3_07.mp3", "\\sound\\slova\\pes.mp3"}, "pes", {"p", "t", "m"}},
    {{"\\sound\\s10\\g3_08.mp3", "\\sound\\s10\\g3_08o.mp3"}, "jahoda", {"j", "i", "l"}},
};
const auto kLetterTasks = games::kinds::Tasks(kLetter);

std::vector<games::kinds::Card> LetterBoard(int n, shell::Random& random) {
  const LetterTask& t = kLetter[n];
  std::vector<const char*> letters;
  for (const char* l : t.letters) letters.push_back(words::LetterCard(l));
  return games::kinds::SampleAndCards(words::Picture(t.id), letters, 0, random);
}

// Letters whose sound can be said alone, each with a word it starts.
const LetterPair kPairs[12] = {{"a", "ananas"}, {"o", "opice"}, {"u", "ucho"},  {"m", "mys"},
                               {"l", "lampa"},  {"s", "sova"},  {"i", "iglu"},  {"j", "jahoda"},
                               {"n", "nos"},    {"r", "ryba"},  {"sh", "shala"}, {"ch", "chobotnice"}};

// The first six are the letters read first; a run takes them and, in place of some, the others.
constexpr int kPexesoPairs = 6;

}  // namespace

const games::kinds::Choose::Spec kLettersGame{
    .tasks = kLetterTasks, .rules = kRules, .cardColour = kCardColour, .board = LetterBoard};

const games::kinds::Pairs::Spec kLetterPexesoGame = [] {
  games::kinds::Pairs::Spec spec;
  spec.pairs = kPexesoPairs;
  spec.moves = 3 * kPexesoPairs;
  spec.back = "pics/t6/back.png";
  spec.cardColour = kCardColour;
  spec.deal = [](shell::Random& random) {
    std::vector<games::kinds::Pairs::Face> faces;
    // Four of the first six letters and two of the others.
    const std::vector<int> first = games::kinds::Shuffled(6, random), later = games::kinds::Shuffled(6, random);
    for (int p = 0; p < kPexesoPairs; ++p) {
      const LetterPair& pair = kPairs[p < 4 ? first[p] : 6 + later[p - 4]];
      faces.push_back({words::LetterCard(pair.letter), words::SoundClip(pair.letter), p});
      faces.push_back({words::Picture(pair.id), words::Clip(pair.id), p});
    }
    return faces;
  };
  return spec;
}();

std::span<const LetterTask> LetterTasks() { return kLetter; }
std::span<const LetterPair> LetterPairs() { return kPairs; }

}  // namespace theme10
