// The sound, syllable and letter games against their word table: the table the media build
// makes the clips from is the one the games play, and no task asks for a sound its word does not
// start or end with, a letter it is not written with, or syllables it does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/words.h"
#include "theme10/games.h"
#include "theme8/games.h"
#include "theme9/games.h"

namespace {

namespace words = games::words;

std::vector<std::vector<std::string>> Rows(const char* file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(std::string(TULIMORA_SOURCE_DIR) + "/" + file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The lone sounds the media build can make, as the clips name them, and as the table writes them.
const std::map<std::string, std::string> kLoneSounds = {
    {"a", "a"}, {"e", "e"}, {"i", "i"}, {"o", "o"}, {"u", "u"}, {"m", "m"}, {"n", "n"}, {"nj", "ň"},
    {"l", "l"}, {"r", "r"}, {"j", "j"}, {"s", "s"}, {"sh", "š"}, {"f", "f"}, {"ch", "ch"}};
// The letter cards, as the table writes their capitals.
const std::map<std::string, std::string> kLetters = {
    {"a", "A"}, {"e", "E"}, {"i", "I"}, {"o", "O"}, {"u", "U"}, {"m", "M"}, {"l", "L"},  {"s", "S"},
    {"p", "P"}, {"j", "J"}, {"t", "T"}, {"n", "N"}, {"r", "R"}, {"sh", "Š"}, {"ch", "CH"}};

const words::Word& W(const char* id) {
  for (const words::Word& w : words::All())
    if (std::string(w.id) == id) return w;
  ADD_FAILURE() << id << " is not in the word table";
  return words::All()[0];
}

TEST(Words, TheGamesPlayTheTableTheClipsAreMadeFrom) {
  const auto rows = Rows("tools/media/words.tsv");
  ASSERT_EQ(rows.size(), words::All().size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const words::Word& w = words::All()[i];
    EXPECT_EQ(rows[i], (std::vector<std::string>{w.id, w.text, w.syllables, w.first, w.last, w.letter})) << w.id;
  }
}

TEST(Words, EachSoundAskedIsTheFirstOrLastOfOnlyTheRightPicture) {
  for (const bool first : {true, false})
    for (const theme9::SoundTask& t : first ? theme9::FirstSoundTasks() : theme9::LastSoundTasks()) {
      ASSERT_TRUE(kLoneSounds.contains(t.sound)) << t.task.Text() << ": no lone clip of " << t.sound;
      const std::string sound = kLoneSounds.at(t.sound);
      for (int i = 0; i < 3; ++i) {
        const words::Word& w = W(t.ids[i]);
        EXPECT_EQ((first ? w.first : w.last) == sound, i == t.right) << t.task.Text() << " " << w.text;
      }
      EXPECT_STREQ(t.task.correction, words::Clip(t.ids[t.right])) << t.task.Text();
    }
}

TEST(Words, PairsAskOneOfTheirWordsAndSayItAgain) {
  for (const theme9::PairTask& t : theme9::PairTasks()) {
    std::set<std::string> texts;
    for (const char* id : t.ids) texts.insert(W(id).text);
    EXPECT_EQ(texts.size(), 3u) << t.task.Text();
    EXPECT_STREQ(t.task.correction, words::Clip(t.ids[t.asked])) << t.task.Text();
  }
}

TEST(Words, ABasketsWordStartsAsThePictureDoesAndTheOtherDoesNot) {
  for (const theme9::BasketTask& t : theme9::BasketTasks()) {
    const std::string sound = W(t.id).first;
    EXPECT_EQ(W(t.keys[t.right]).first, sound) << t.task.Text();
    EXPECT_NE(W(t.keys[1 - t.right]).first, sound) << t.task.Text();
  }
}

TEST(Words, ClappedWordsHaveAVowelInEverySyllable) {
  for (const theme10::ClapTask& t : theme10::ClapTasks()) {
    const words::Word& w = W(t.id);
    std::stringstream s(w.syllables);
    for (std::string syllable; std::getline(s, syllable, '-');)
      EXPECT_NE(syllable.find_first_of("aeiouyáéíóúýůě\xC3\xC4\xC5"), std::string::npos) << w.text << ": " << syllable;
    EXPECT_EQ(t.task.correction, std::string(words::SyllablesClip(t.id)));
  }
}

TEST(Words, AWordIsBuiltOfItsOwnSyllables) {
  for (const theme10::BuildTask& t : theme10::BuildTasks()) {
    std::string joined;
    for (const char* s : t.syllables)
      if (s) joined += (joined.empty() ? "" : "-") + std::string(s);
    EXPECT_EQ(joined, W(t.id).syllables);
    if (t.extra) {
      EXPECT_EQ(("-" + joined + "-").find("-" + std::string(t.extra) + "-"), std::string::npos) << t.id;
    }
  }
}

TEST(Words, ALetterAskedIsTheWordsFirstLetterAndSound) {
  for (const theme10::LetterTask& t : theme10::LetterTasks()) {
    const words::Word& w = W(t.id);
    ASSERT_TRUE(kLetters.contains(t.letters[0])) << t.letters[0];
    EXPECT_EQ(kLetters.at(t.letters[0]), w.letter) << w.text;
    // včela is written with V and starts with f; auto starts with the sound au.
    EXPECT_EQ(kLoneSounds.contains(t.letters[0]) ? kLoneSounds.at(t.letters[0]) : t.letters[0], w.first) << w.text;
    for (int k = 1; k < 3; ++k) EXPECT_NE(std::string(t.letters[k]), t.letters[0]) << w.text;
  }
  for (const theme10::LetterPair& p : theme10::LetterPairs()) {
    const words::Word& w = W(p.id);
    ASSERT_TRUE(kLoneSounds.contains(p.letter)) << p.letter << " has no lone sound to say when turned";
    EXPECT_EQ(kLetters.at(p.letter), w.letter) << w.text;
    EXPECT_EQ(kLoneSounds.at(p.letter), w.first) << w.text;
  }
}

// A correction is said after the wrong-answer tone and is over before the pause ends; a name
// after the right-answer tone before the next task comes. The lengths are the media build's.
TEST(Words, WhatIsSaidAfterAnAnswerFitsItsPause) {
  std::map<std::string, int> ms;
  for (const auto& row : Rows("media/sound/durations.tsv"))
    if (row.size() >= 2) ms[row[0]] = std::stoi(row[1]);
  auto length = [&](const char* clip) {
    std::string path = std::string(clip).substr(1);  // sound\s9\g1_01.mp3 as sound/s9/g1_01.mp3
    std::replace(path.begin(), path.end(), '\\', '/');
    const auto it = ms.find(path);
    EXPECT_NE(it, ms.end()) << clip << " has no length";
    return it == ms.end() ? 0 : it->second;
  };
  auto fits = [&](const games::Task& t, const games::RoundRules& rules) {
    EXPECT_GT(length(t.clip), 0) << t.clip;
    if (t.correction) {
      EXPECT_LE(rules.clipAfterToneMs + length(t.correction) + 200, rules.wrongPauseMs) << t.correction;
    }
  };
  for (const auto& t : theme9::PairTasks()) fits(t.task, theme9::kRules);
  for (const auto& t : theme9::FirstSoundTasks()) fits(t.task, theme9::kRules);
  for (const auto& t : theme9::LastSoundTasks()) fits(t.task, theme9::kRules);
  for (const auto& t : theme9::BasketTasks()) fits(t.task, theme9::kRules);
  for (const auto& t : theme10::ClapTasks()) fits(t.task, theme10::kRules);
  for (const auto& t : theme10::BuildTasks()) fits(t.task, theme10::kRules);
  for (const auto& t : theme10::LetterTasks()) fits(t.task, theme10::kRules);
}

}  // namespace
