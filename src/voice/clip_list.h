#pragma once
#include <string>
#include <vector>

namespace voice {

// One clip the program speaks, where it is heard first and what it says.
struct ClipEntry {
  std::string clip;     // in the program's path form, "\sound\s9\m.mp3"
  int theme = 0, game = 0;  // 0, 0: heard outside the games' own lists
  bool menu = false;        // the menu's, the help tour's and the end's, heard in every game
  std::string written;  // the text it speaks; for a lone sound the sound and an example word
  bool lone = false;    // a lone sound or a syllable, which matter most to a child learning to read
};

// Every clip the program speaks, each once: the menu's and the help tour's first, then each
// game's by theme and game. The short tones of an answer are no voice and are not listed.
const std::vector<ClipEntry>& AllClips();
const ClipEntry* FindClip(const std::string& clip);

// The same list with the lone sounds and syllables first, each group in the order above.
std::vector<ClipEntry> LoneFirst(const std::vector<ClipEntry>& clips);

// The file of a clip's take, relative to the voice folder ("sound/s9/m.ogg"); empty for a
// name that is not one of the program's clips' form.
std::string TakeFileOf(const std::string& clip);

}  // namespace voice
