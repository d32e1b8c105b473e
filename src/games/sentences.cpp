#include "games/sentences.h"

#include <algorithm>
#include <string>
#include <vector>

#include "clips_tsv.h"  // kClipsTsv: the text of tools/media/clips.tsv, made by the build

namespace games {
namespace {

// A row of clips.tsv: file under media/, kind, spoken text, then optionally the speed of the
// speech and the written text where the screen writes other words than the voice says.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t tab = line.find('\t', at);
    fields.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
    if (tab == std::string_view::npos) return fields;
    at = tab + 1;
  }
}

struct Table {
  std::vector<std::string> clips;  // the program's form of each file, which the table's text lacks
  std::vector<Sentence> rows;

  Table() {
    std::vector<std::vector<std::string_view>> lines;
    for (size_t at = 0; at < kClipsTsv.size();) {
      size_t end = kClipsTsv.find('\n', at);
      if (end == std::string_view::npos) end = kClipsTsv.size();
      std::string_view line = kClipsTsv.substr(at, end - at);
      at = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.front() == '#') continue;
      lines.push_back(Fields(line));
    }
    clips.reserve(lines.size());
    for (const auto& f : lines) {
      std::string clip = "\\" + std::string(f[0]);
      std::replace(clip.begin(), clip.end(), '/', '\\');
      clips.push_back(std::move(clip));
    }
    rows.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto& f = lines[i];
      const std::string_view kind = f.size() > 1 ? f[1] : std::string_view();
      const std::string_view spoken = f.size() > 2 ? f[2] : std::string_view();
      const std::string_view written = f.size() > 4 && !f[4].empty() ? f[4] : spoken;
      rows.push_back({clips[i], kind, written, spoken});
    }
  }
};

const Table& TheTable() {
  static const Table table;
  return table;
}

}  // namespace

std::span<const Sentence> Sentences() { return TheTable().rows; }

const Sentence* FindSentence(std::string_view clip) {
  for (const Sentence& s : TheTable().rows)
    if (s.clip == clip) return &s;
  return nullptr;
}

}  // namespace games
