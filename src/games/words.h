#pragma once
#include <span>
#include <string>

// The words of the sound, syllable and letter games: how each is said, split and spelled, and
// its picture and clips. The media build makes the word clips from the same table
// (tools/media/words.tsv), and a test holds the two together.
namespace games::words {

struct Word {
  const char* id;         // its picture pics/slova/<id>.png and clips sound/slova|deleni/<id>.mp3
  const char* text;       // the word
  const char* syllables;  // joined by "-"
  const char* first;      // its first sound, as heard
  const char* last;       // its last sound, as heard: lev ends in f
  const char* letter;     // its first letter, as written on a card: CH is one
};

std::span<const Word> All();
// The word with this id; the program's words are known at build time, so an unknown id is a
// fault of the program: it ends it in a test build and gives the first word otherwise.
const Word& Find(const char* id);

const char* Picture(const char* id);        // pics/slova/<id>.png
const char* Clip(const char* id);           // the word said alone
const char* SyllablesClip(const char* id);  // the word said syllable by syllable
// The lone speech sound, as the media build makes it (a e i o u m n nj l r j s sh f ch), and
// the card of a capital letter (a e i o u m l s p j t n r sh ch).
const char* SoundClip(const char* sound);
const char* LetterCard(const char* letter);
const char* SyllableCard(const char* syllable);  // a syllable on a card, e.g. "ko"
const char* SyllableClip(const char* syllable);
int SyllableCount(const Word& w);

}  // namespace games::words
