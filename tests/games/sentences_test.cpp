// The table of clips and their words, as the program holds it.
#include "games/sentences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Sentences, EveryClipOnceInTheProgramsFormWithItsKindAndWords) {
  std::set<std::string_view> seen;
  for (const games::Sentence& s : games::Sentences()) {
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
  ASSERT_EQ(games::Sentences().size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::string clip = "\\" + files[i];
    std::replace(clip.begin(), clip.end(), '/', '\\');
    EXPECT_EQ(games::Sentences()[i].clip, clip);
  }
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
    const games::Sentence* s = games::FindSentence(c.clip);
    if (c.kind.empty()) {
      EXPECT_EQ(s, nullptr) << c.clip;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.clip;
    EXPECT_EQ(s->clip, c.clip);
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(s->spoken, c.spoken);
    EXPECT_GE(s, games::Sentences().data());
    EXPECT_LT(s, games::Sentences().data() + games::Sentences().size());
  }
  EXPECT_EQ(games::Sentences().front().clip, "\\sound\\vstup.mp3");
  EXPECT_EQ(games::Sentences().back().clip, "\\sound\\slabiky\\to.mp3");
}

}  // namespace
