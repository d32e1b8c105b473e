#include "voice/clip_list.h"

#include <algorithm>
#include <set>

#include "games/catalog.h"
#include "shell/sentences.h"
#include "games/words.h"
#include "menu/game_media.h"
#include "shell/clips.h"

namespace voice {

namespace {

bool IsClip(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0; }

bool Below(const std::string& clip, std::string_view folder) { return clip.rfind(folder, 0) == 0; }

// A lone sound's example word, from the clip that says the sound and then the word ("{m}, myš.").
std::string ExampleOf(std::string_view mark) {
  const std::string lead = std::string(mark) + ", ";
  for (const shell::Sentence& s : shell::Sentences())
    if (s.spoken.rfind(lead, 0) == 0) {
      std::string word(s.spoken.substr(lead.size()));
      while (!word.empty() && (word.back() == '.' || word.back() == ' ')) word.pop_back();
      return word;
    }
  return {};
}

// A lone sound as a capital letter, as the screens write it: {m} is M, {sh} is Š.
std::string Letter(const std::string& sound, bool capital) {
  static const std::pair<const char*, const char*> kMarked[] = {{"sh", "š"}, {"nj", "ň"}};
  static const std::pair<const char*, const char*> kCapital[] = {{"sh", "Š"}, {"nj", "Ň"}};
  for (const auto& [from, to] : capital ? kCapital : kMarked)
    if (sound == from) return to;
  std::string out = sound;
  if (capital)
    for (char& ch : out) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  return out;
}

// A sentence's text with each marked lone sound written as its letter.
std::string Written(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += text[i];
      continue;
    }
    out += Letter(std::string(text.substr(i + 1, close - i - 1)), true);
    i = close;
  }
  return out;
}

// The word a clip of the word games says, alone or syllable by syllable.
std::string WordOf(const std::string& id, bool split) {
  for (const games::words::Word& w : games::words::All())
    if (id == w.id) return split ? std::string(w.syllables) : std::string(w.text);
  return id;
}

// What the teacher reads beside the clip: the sentence, or the sound and an example word.
void Describe(ClipEntry& entry) {
  const shell::Sentence* sentence = shell::FindSentence(entry.clip);
  if (Below(entry.clip, "\\sound\\hlasky\\")) {
    entry.lone = true;
    const std::string name = entry.clip.substr(14, entry.clip.size() - 18);
    const std::string letter = Letter(name, false);
    std::string example = ExampleOf("{" + name + "}");
    for (const games::words::Word& w : games::words::All())
      if (example.empty() && name == w.first) example = w.text;
    entry.written = "hláska " + letter + (example.empty() ? "" : ", jako " + example);
  } else if (Below(entry.clip, "\\sound\\slabiky\\")) {
    entry.lone = true;
    entry.written = "slabika " + (sentence ? std::string(sentence->written) : entry.clip.substr(15, entry.clip.size() - 19));
  } else if (sentence) {
    // What the clip says, which the teacher reads out: theme 1's screen writes other words,
    // spaced for its labels.
    entry.written = Written(sentence->spoken);
    for (size_t at; (at = entry.written.find("  ")) != std::string::npos;) entry.written.erase(at, 1);
    while (!entry.written.empty() && entry.written.back() == ' ') entry.written.pop_back();
  } else if (const size_t slash = entry.clip.rfind('\\'); slash != std::string::npos) {
    const std::string stem = entry.clip.substr(slash + 1, entry.clip.size() - slash - 5);
    if (Below(entry.clip, "\\sound\\slova\\")) entry.written = "slovo " + WordOf(stem, false);
    else if (Below(entry.clip, "\\sound\\deleni\\")) entry.written = "slovo po slabikách " + WordOf(stem, true);
    else entry.written = stem;
  }
}

std::vector<ClipEntry> MakeList() {
  std::vector<ClipEntry> list;
  std::set<std::string> seen;
  auto add = [&](const std::string& clip, int theme, int game) {
    if (!IsClip(clip) || TakeFileOf(clip).empty() || !seen.insert(clip).second) return;
    for (const char* tone : {clips::kWrongAnswer, clips::kRightAnswer, clips::kDropRefused})
      if (clip == tone) return;
    ClipEntry entry{.clip = clip, .theme = theme, .game = game};
    Describe(entry);
    list.push_back(std::move(entry));
  };
  add(clips::kOpening, 0, 0);
  for (const char* step : clips::kHelpTour) add(step, 0, 0);
  add(clips::kGameWon, 0, 0);
  add(clips::kTryAgain, 0, 0);
  for (ClipEntry& entry : list) entry.menu = true;
  for (const games::CatalogRow& row : games::Catalog())
    for (const std::string& file : menu::MediaOfGame(row)) add(file, row.theme, row.game);
  // Whatever else the program speaks (the sign-in's names and question), after the games.
  for (const shell::Sentence& s : shell::Sentences())
    if (s.kind != "effect") add("\\" + std::string(s.clip.substr(s.clip.front() == '\\' ? 1 : 0)), 0, 0);
  return list;
}

}  // namespace

const std::vector<ClipEntry>& AllClips() {
  static const std::vector<ClipEntry> list = MakeList();
  return list;
}

const ClipEntry* FindClip(const std::string& clip) {
  for (const ClipEntry& entry : AllClips())
    if (entry.clip == clip) return &entry;
  return nullptr;
}

std::vector<ClipEntry> LoneFirst(const std::vector<ClipEntry>& clips) {
  std::vector<ClipEntry> out = clips;
  std::stable_partition(out.begin(), out.end(), [](const ClipEntry& e) { return e.lone; });
  return out;
}

std::string TakeFileOf(const std::string& clip) {
  // Only the program's own names: letters, digits and underscores, folders below the media.
  std::string out;
  std::string part;
  auto endPart = [&]() {
    if (part.empty()) return false;
    if (!out.empty()) out += '/';
    out += part;
    part.clear();
    return true;
  };
  if (!IsClip(clip) || clip.front() != '\\') return {};
  for (size_t i = 1; i < clip.size() - 4; ++i) {
    const char ch = clip[i];
    if (ch == '\\') {
      if (!endPart()) return {};
    } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
               ch == '-') {
      part += ch;
    } else {
      return {};
    }
  }
  if (!endPart()) return {};
  return out + ".ogg";
}

}  // namespace voice
