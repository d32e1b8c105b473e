#include "voice/clip_list.h"

#include <algorithm>
#include <set>

#include "games/catalog.h"
#include "games/sentences.h"
#include "menu/game_media.h"
#include "shell/clips.h"

namespace voice {

namespace {

bool IsClip(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0; }

bool Below(const std::string& clip, std::string_view folder) { return clip.rfind(folder, 0) == 0; }

// A lone sound's example word, from the clip that says the sound and then the word ("{m}, myš.").
std::string ExampleOf(std::string_view mark) {
  const std::string lead = std::string(mark) + ", ";
  for (const games::Sentence& s : games::Sentences())
    if (s.spoken.rfind(lead, 0) == 0) {
      std::string word(s.spoken.substr(lead.size()));
      while (!word.empty() && (word.back() == '.' || word.back() == ' ')) word.pop_back();
      return word;
    }
  return {};
}

// What the teacher reads beside the clip: the sentence, or the sound and an example word.
void Describe(ClipEntry& entry) {
  const games::Sentence* sentence = games::FindSentence(entry.clip);
  if (Below(entry.clip, "\\sound\\hlasky\\")) {
    entry.lone = true;
    const std::string name = entry.clip.substr(14, entry.clip.size() - 18);
    static const std::pair<const char*, const char*> kLetters[] = {{"sh", "š"}, {"nj", "ň"}};
    std::string letter = name;
    for (const auto& [from, to] : kLetters)
      if (name == from) letter = to;
    const std::string example = ExampleOf("{" + name + "}");
    entry.written = "hláska " + letter + (example.empty() ? "" : ", jako " + example);
  } else if (Below(entry.clip, "\\sound\\slabiky\\")) {
    entry.lone = true;
    entry.written = "slabika " + (sentence ? std::string(sentence->written) : entry.clip.substr(15, entry.clip.size() - 19));
  } else if (sentence) {
    entry.written = sentence->written;
  }
}

std::vector<ClipEntry> MakeList() {
  std::vector<ClipEntry> list;
  std::set<std::string> seen;
  auto add = [&](const std::string& clip, int theme, int game) {
    if (!IsClip(clip) || TakeFileOf(clip).empty() || !seen.insert(clip).second) return;
    for (const char* tone : {clips::kWrongAnswer, clips::kRightAnswer, clips::kDropRefused})
      if (clip == tone) return;
    ClipEntry entry{clip, theme, game, {}, false};
    Describe(entry);
    list.push_back(std::move(entry));
  };
  add(clips::kOpening, 0, 0);
  for (const char* step : clips::kHelpTour) add(step, 0, 0);
  add(clips::kGameWon, 0, 0);
  add(clips::kTryAgain, 0, 0);
  for (const games::CatalogRow& row : games::Catalog())
    for (const std::string& file : menu::MediaOfGame(row)) add(file, row.theme, row.game);
  // Whatever else the program speaks (the sign-in's names and question), after the games.
  for (const games::Sentence& s : games::Sentences())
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
