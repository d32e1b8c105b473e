#pragma once

#include <span>
#include <string_view>

namespace games {

// One clip of the program and its words, from the table the media scripts make the clips from
// (tools/media/clips.tsv, compiled into the program).
struct Sentence {
  std::string_view clip;     // the program's form, e.g. "\\sound\\s3\\g1_01.mp3"
  std::string_view kind;     // as clips.tsv's kind column: speech, praise, effect, ...
  std::string_view written;  // what the screen writes for it (the spoken text where none)
  std::string_view spoken;   // what the voice says, lone sounds marked as in clips.tsv
};

std::span<const Sentence> Sentences();                // every clip of clips.tsv, in its order
const Sentence* FindSentence(std::string_view clip);  // nothing for a clip it does not hold

}  // namespace games
