/*
 * Holds the word table and turns word ids, speech sounds, letters and syllables into picture and
 * clip paths. Find looks an id up in the table, and each word helper goes through it, so the path
 * is built from the id of the row Find returns. Each path string is handed to Kept, and the
 * pointer Kept returns is what the helper gives back.
 */
#include "games/words.h"

#include <cassert>
#include <cstring>

#include "games/kinds/layouts.h"

namespace games::words {

namespace {

// As tools/media/words.tsv: id, word, syllables, first sound, last sound, first letter.
const Word kWords[] = {
    {"pes", "pes", "pes", "p", "s", "P"},
    {"les", "les", "les", "l", "s", "L"},
    {"lev", "lev", "lev", "l", "f", "L"},
    {"had", "had", "had", "h", "t", "H"},
    {"hrad", "hrad", "hrad", "h", "t", "H"},
    {"sad", "sad", "sad", "s", "t", "S"},
    {"mouka", "mouka", "mou-ka", "m", "a", "M"},
    {"moucha", "moucha", "mou-cha", "m", "a", "M"},
    {"louka", "louka", "lou-ka", "l", "a", "L"},
    {"krava", "kráva", "krá-va", "k", "a", "K"},
    {"trava", "tráva", "trá-va", "t", "a", "T"},
    {"kolo", "kolo", "ko-lo", "k", "o", "K"},
    {"zub", "zub", "zub", "z", "p", "Z"},
    {"dub", "dub", "dub", "d", "p", "D"},
    {"dum", "dům", "dům", "d", "m", "D"},
    {"kosh", "koš", "koš", "k", "š", "K"},
    {"kos", "kos", "kos", "k", "s", "K"},
    {"nos", "nos", "nos", "n", "s", "N"},
    {"koza", "koza", "ko-za", "k", "a", "K"},
    {"kosa", "kosa", "ko-sa", "k", "a", "K"},
    {"vosa", "vosa", "vo-sa", "v", "a", "V"},
    {"myska", "myška", "myš-ka", "m", "a", "M"},
    {"miska", "miska", "mis-ka", "m", "a", "M"},
    {"mydlo", "mýdlo", "mý-dlo", "m", "o", "M"},
    {"mys", "myš", "myš", "m", "š", "M"},
    {"duha", "duha", "du-ha", "d", "a", "D"},
    {"ananas", "ananas", "a-na-nas", "a", "s", "A"},
    {"okno", "okno", "ok-no", "o", "o", "O"},
    {"ucho", "ucho", "u-cho", "u", "o", "U"},
    {"opice", "opice", "o-pi-ce", "o", "e", "O"},
    {"ryba", "ryba", "ry-ba", "r", "a", "R"},
    {"sova", "sova", "so-va", "s", "a", "S"},
    {"ruka", "ruka", "ru-ka", "r", "a", "R"},
    {"balon", "balon", "ba-lon", "b", "n", "B"},
    {"lampa", "lampa", "lam-pa", "l", "a", "L"},
    {"oko", "oko", "o-ko", "o", "o", "O"},
    {"iglu", "iglú", "ig-lú", "i", "ú", "I"},
    {"shala", "šála", "šá-la", "š", "a", "Š"},
    {"raketa", "raketa", "ra-ke-ta", "r", "a", "R"},
    {"slon", "slon", "slon", "s", "n", "S"},
    {"meloun", "meloun", "me-loun", "m", "n", "M"},
    {"syr", "sýr", "sýr", "s", "r", "S"},
    {"motyl", "motýl", "mo-týl", "m", "l", "M"},
    {"kocka", "kočka", "koč-ka", "k", "a", "K"},
    {"pavouk", "pavouk", "pa-vouk", "p", "k", "P"},
    {"kamen", "kámen", "ká-men", "k", "n", "K"},
    {"paprika", "paprika", "pa-pri-ka", "p", "a", "P"},
    {"mic", "míč", "míč", "m", "č", "M"},
    {"slunce", "slunce", "slun-ce", "s", "e", "S"},
    {"klic", "klíč", "klíč", "k", "č", "K"},
    {"strom", "strom", "strom", "s", "m", "S"},
    {"stul", "stůl", "stůl", "s", "l", "S"},
    {"rak", "rak", "rak", "r", "k", "R"},
    {"kun", "kůň", "kůň", "k", "ň", "K"},
    {"hroch", "hroch", "hroch", "h", "ch", "H"},
    {"zirafa", "žirafa", "ži-ra-fa", "ž", "a", "Ž"},
    {"beruska", "beruška", "be-ruš-ka", "b", "a", "B"},
    {"chobotnice", "chobotnice", "cho-bot-ni-ce", "ch", "e", "CH"},
    {"noha", "noha", "no-ha", "n", "a", "N"},
    {"jahoda", "jahoda", "ja-ho-da", "j", "a", "J"},
    {"jablko", "jablko", "ja-bl-ko", "j", "o", "J"},
    {"auto", "auto", "au-to", "au", "o", "A"},
    {"domek", "domek", "do-mek", "d", "k", "D"},
};

}  // namespace

// The span covers the whole array, so its length follows the table's rows without a separate
// count.
std::span<const Word> All() { return kWords; }

// A linear scan that compares ids with strcmp; the first match is returned, so if two rows shared
// an id, only the earlier one could be found.
const Word& Find(const char* id) {
  for (const Word& w : kWords)
    if (std::strcmp(w.id, id) == 0) return w;
  // A string literal converts to true, so its negation is always false and reaching this line
  // fails the assert whenever NDEBUG is not defined; otherwise control goes on to return row 0,
  // "pes".
  assert(!"a word the table does not have");
  return kWords[0];
}

using games::kinds::Kept;
// Because the id goes through Find, an unknown id gives the first word's picture, not a path built
// from the bad id; "kocka" gives pics/slova/kocka.png.
const char* Picture(const char* id) { return Kept("pics/slova/" + std::string(Find(id).id) + ".png"); }
// Clip paths start with a backslash and use backslashes throughout, while picture paths use
// forward slashes.
const char* Clip(const char* id) { return Kept("\\sound\\slova\\" + std::string(Find(id).id) + ".mp3"); }
const char* SyllablesClip(const char* id) { return Kept("\\sound\\deleni\\" + std::string(Find(id).id) + ".mp3"); }
// The sound, letter and syllable helpers do not consult the table: the argument goes into the path
// as it is given, so "sh" gives \sound\hlasky\sh.mp3.
const char* SoundClip(const char* sound) { return Kept("\\sound\\hlasky\\" + std::string(sound) + ".mp3"); }
const char* LetterCard(const char* letter) { return Kept("pics/t10/pismeno_" + std::string(letter) + ".png"); }
const char* SyllableCard(const char* syllable) { return Kept("pics/t10/slabika_" + std::string(syllable) + ".png"); }
const char* SyllableClip(const char* syllable) { return Kept("\\sound\\slabiky\\" + std::string(syllable) + ".mp3"); }

// One more than the number of hyphens: "a-na-nas" has two, so 3, and a word without a hyphen, such
// as "pes", counts as 1.
int SyllableCount(const Word& w) {
  int n = 1;
  for (const char* c = w.syllables; *c; ++c) n += *c == '-';
  return n;
}

}  // namespace games::words
