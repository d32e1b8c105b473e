// The table of clips and their words, as the program holds it.
#include "shell/sentences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Sentences, EveryClipOnceInTheProgramsFormWithItsKindAndWords) {
  std::set<std::string_view> seen;
  for (const shell::Sentence& s : shell::Sentences()) {
    EXPECT_TRUE(s.clip.starts_with("\\sound\\") && s.clip.ends_with(".mp3")) << s.clip;
    EXPECT_EQ(s.clip.find('/'), std::string_view::npos) << s.clip;
    EXPECT_TRUE(seen.insert(s.clip).second) << s.clip << " twice";
    EXPECT_TRUE(s.kind == "speech" || s.kind == "praise" || s.kind == "effect") << s.clip << ": " << s.kind;
    EXPECT_FALSE(s.spoken.empty()) << s.clip;
    EXPECT_FALSE(s.written.empty()) << s.clip;
  }
}

// The program holds the table as it stands in the source, every row in its order.
TEST(Sentences, HoldsEveryRowOfTheMediaTable) {
  std::vector<std::string> files;
  std::ifstream in(TULIMORA_SOURCE_DIR "/tools/media/clips.tsv");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') files.push_back(line.substr(0, line.find('\t')));
  ASSERT_EQ(shell::Sentences().size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::string clip = "\\" + files[i];
    std::replace(clip.begin(), clip.end(), '/', '\\');
    EXPECT_EQ(shell::Sentences()[i].clip, clip);
  }
}

// Czech letters to small ones, the lone sounds of a spoken text ({sh}) to their letters and runs
// of blanks to one.
std::string Folded(std::string_view text) {
  static const std::pair<std::string_view, std::string_view> kFold[] = {
      {"Á", "á"}, {"É", "é"}, {"Ě", "ě"}, {"Í", "í"}, {"Ó", "ó"}, {"Ú", "ú"}, {"Ů", "ů"}, {"Ý", "ý"}, {"Č", "č"},
      {"Ď", "ď"}, {"Ň", "ň"}, {"Ř", "ř"}, {"Š", "š"}, {"Ť", "ť"}, {"Ž", "ž"}, {"{sh}", "š"}, {"{nj}", "ň"}};
  std::string s(text);
  for (const auto& [from, to] : kFold)
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  std::string folded;
  for (char c : s) {
    if (c == '{' || c == '}') continue;
    if (c == ' ' && (folded.empty() || folded.back() == ' ')) continue;
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded;
}

// Where the screen writes a sentence otherwise than the voice says it, it differs only in
// capitals, blanks and the letters of lone sounds: the words are the same.
TEST(Sentences, TheScreenWritesTheWordsTheVoiceSays) {
  int differ = 0;
  for (const shell::Sentence& s : shell::Sentences()) {
    EXPECT_EQ(Folded(s.written), Folded(s.spoken)) << s.clip;
    differ += s.written != s.spoken;
  }
  EXPECT_GT(differ, 0);  // the sound and letter games write in capitals what they ask about
  EXPECT_EQ(shell::FindSentence("\\sound\\s9\\g2_07.mp3")->written,
            "Sova, pes, šála. Který obrázek začíná hláskou Š?");
  EXPECT_EQ(shell::FindSentence("\\sound\\s9\\g2_07.mp3")->spoken,
            "Sova, pes, šála. Který obrázek začíná hláskou {sh}?");
}

// A clip is found by the name the program plays it by, with its words and its place in the
// table; a name in another form or of no clip finds nothing.
TEST(Sentences, FindsAClipByTheProgramsName) {
  struct Case {
    std::string_view clip;
    std::string_view kind, spoken;  // empty: not found
  };
  const Case kCases[] = {
      {"\\sound\\vstup.mp3", "speech", "Ahoj, vítej! Nejdřív si vyber téma, potom hru a nakonec klikni na dveře."},
      {"\\sound\\read\\konec.mp3", "speech", "Zvonek ukončí program."},  // a row with its speed
      {"\\sound\\slabiky\\to.mp3", "speech", "to"},                     // the last row
      {"sound/vstup.mp3", "", ""},
      {"\\sound\\vstup", "", ""},
      {"\\sound\\s1\\g099.mp3", "", ""},
      {"", "", ""},
  };
  for (const Case& c : kCases) {
    const shell::Sentence* s = shell::FindSentence(c.clip);
    if (c.kind.empty()) {
      EXPECT_EQ(s, nullptr) << c.clip;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.clip;
    EXPECT_EQ(s->clip, c.clip);
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(s->spoken, c.spoken);
    EXPECT_GE(s, shell::Sentences().data());
    EXPECT_LT(s, shell::Sentences().data() + shell::Sentences().size());
  }
  EXPECT_EQ(shell::Sentences().front().clip, "\\sound\\vstup.mp3");
  EXPECT_EQ(shell::Sentences().back().clip, "\\sound\\slabiky\\to.mp3");
}

}  // namespace
