/*
 * Checks the analysis of the answer record. ConfusionOf names a mix-up between a meant answer and
 * a given one. Summarise counts one pupil's plays, answers, missed tasks and recurring confusions
 * from a parsed log, and SummariseClass merges pupils' summaries. Script builds log text as the
 * program writes it, one FormatLine per event, so each test feeds ParseLog real record lines.
 */
#include <gtest/gtest.h>

#include "record/analysis.h"

namespace {

using record::Event;
using record::Kind;
using record::Outcome;

constexpr std::int64_t kMonday = 1788000000;  // a morning in September
// Used to move a script onto a later day.
constexpr std::int64_t kDay = 24 * 3600;

// A pupil's mornings as a script: games started and ended, answers right and wrong.
struct Script {
  std::string text;
  std::int64_t now = kMonday;
  void Add(Event e) {
    // Each event takes the current time and then advances it by one second, so events in a script
    // never share a time.
    e.when = now++;
    text += record::FormatLine(e);
  }
  void Start(int t, int g) { Add({Kind::Start, 0, t, g}); }
  void End(int t, int g, Outcome o) { Add({Kind::End, 0, t, g, "", "", "", false, 0, o}); }
  // A right answer records the meant text as the given one, so it can never name a confusion.
  void Right(int t, int g, const char* task, const char* meant) { Add({Kind::Answer, 0, t, g, task, meant, meant, true, 1500}); }
  void Wrong(int t, int g, const char* task, const char* given, const char* meant) {
    Add({Kind::Answer, 0, t, g, task, given, meant, false, 2500});
  }
};

TEST(Confusion, IsNamedAsATeacherNamesIt) {
  const struct {
    const char* meant;
    const char* given;
    const char* words;
  } cases[] = {
      {"s", "š", "zaměňuje s a š"},
      {"š", "s", "zaměňuje s a š"},
      {"koš", "kos", "zaměňuje s a š"},
      {"Č", "c", "zaměňuje c a č"},
      {"za", "před", "před a za"},
      {"před", "za", "před a za"},
      {"pod", "nad", "nad a pod"},
      {"třetí", "druhý", "pořadí (druhý a třetí)"},
      {"počet 4", "počet 5", "počítá 5 místo 4"},
      {"m", "l", "zaměňuje l a m"},
      {"myška", "miska", "zaměňuje „miska“ a „myška“"},
      {"pes", "pes", ""},
      {"", "kos", ""},
  };
  // An equal pair or an empty meant answer gives no words.
  for (const auto& c : cases) EXPECT_EQ(record::ConfusionOf(c.meant, c.given), c.words) << c.meant << "/" << c.given;
}

TEST(PupilSummary, CountsWhatTheScriptDid) {
  Script s;
  // Monday: 10.3 lost (š for s three times), then won; 4.2 left after one miss (před for za).
  s.Start(10, 3);
  s.Wrong(10, 3, "s10/g3_06", "š", "s");
  s.Right(10, 3, "s10/g3_01", "a");
  s.Wrong(10, 3, "s10/g3_06", "š", "s");
  s.Wrong(10, 3, "s10/g3_04", "l", "m");
  s.End(10, 3, Outcome::Lost);
  s.Start(10, 3);
  s.Wrong(10, 3, "s10/g3_06", "š", "s");
  s.Right(10, 3, "s10/g3_06", "s");
  s.End(10, 3, Outcome::Won);
  s.Start(4, 2);
  s.Wrong(4, 2, "s4/g2_05", "před", "za");
  s.End(4, 2, Outcome::Left);
  // Thursday: 4.2 won after a second před for za.
  s.now = kMonday + 3 * kDay;
  s.Start(4, 2);
  s.Wrong(4, 2, "s4/g2_01", "před", "za");
  s.Right(4, 2, "s4/g2_01", "za");
  s.End(4, 2, Outcome::Won);

  // The script holds 9 answers, 7 on Monday and 2 on Thursday, of which 3 are right.
  const record::PupilSummary p = record::Summarise(record::ParseLog(s.text));
  const record::GamePlays& letters = p.games.at({10, 3});
  EXPECT_EQ(letters.plays, 2);
  EXPECT_EQ(letters.wins, 1);
  EXPECT_EQ(letters.losses, 1);
  const record::GamePlays& places = p.games.at({4, 2});
  EXPECT_EQ(places.plays, 2);
  EXPECT_EQ(places.wins, 1);
  EXPECT_EQ(places.left, 1);
  // The last play of 4.2 is Thursday's; DateText compares it by the day only.
  EXPECT_EQ(record::DateText(places.last), record::DateText(kMonday + 3 * kDay));
  EXPECT_EQ(p.answers, 9);
  EXPECT_EQ(p.right, 3);
  ASSERT_GE(p.missed.size(), 2u);
  // s10/g3_06 was answered 4 times: three wrong with š and one right with s.
  EXPECT_EQ(p.missed[0].task, "s10/g3_06");
  EXPECT_EQ(p.missed[0].misses, 3);
  EXPECT_EQ(p.missed[0].answers, 4);
  EXPECT_EQ(p.missed[0].expected, "s");
  // The pair made twice recurs; "l for m", made once, is not yet a pattern.
  ASSERT_EQ(p.confusions.size(), 2u);
  EXPECT_EQ(p.confusions[0].words, "zaměňuje s a š");
  EXPECT_EQ(p.confusions[0].count, 3);
  EXPECT_EQ(p.confusions[1].words, "před a za");
  EXPECT_EQ(p.confusions[1].count, 2);
}

TEST(ClassSummary, ChartsTheThemesAndTheTasksTheClassMisses) {
  Script a, b, c;
  a.Start(3, 1), a.Wrong(3, 1, "s3/g1_02", "druhý", "třetí"), a.End(3, 1, Outcome::Lost);
  a.Start(3, 1), a.Right(3, 1, "s3/g1_02", "třetí"), a.End(3, 1, Outcome::Won);
  b.Start(3, 1), b.Wrong(3, 1, "s3/g1_02", "druhý", "třetí"), b.Wrong(3, 1, "s3/g1_02", "první", "třetí");
  b.End(3, 1, Outcome::Lost);
  b.Start(9, 2), b.End(9, 2, Outcome::Won);
  c.Start(9, 2), c.Wrong(9, 2, "s9/g2_04", "koza", "kosa"), c.End(9, 2, Outcome::Won);
  std::vector<record::PupilSummary> pupils;
  for (const Script* s : {&a, &b, &c}) pupils.push_back(record::Summarise(record::ParseLog(s->text)));

  const record::ClassSummary k = record::SummariseClass(pupils);
  // Theme 3 was played by a and b, three plays in all, and only a's second play was won.
  EXPECT_EQ(k.themes[3].pupils, 2);
  EXPECT_EQ(k.themes[3].plays, 3);
  EXPECT_EQ(k.themes[3].wins, 1);
  // Both plays of theme 9 count as wins, c's included despite its wrong answer.
  EXPECT_EQ(k.themes[9].pupils, 2);
  EXPECT_EQ(k.themes[9].plays, 2);
  EXPECT_EQ(k.themes[9].wins, 2);
  // themes is indexed by theme number; a theme nobody played has zero plays.
  EXPECT_EQ(k.themes[1].plays, 0);
  ASSERT_EQ(k.missed.size(), 2u);
  // s3/g1_02 has 3 misses, one by a and two by b, ahead of s9/g2_04's single miss.
  EXPECT_EQ(k.missed[0].task, "s3/g1_02");
  EXPECT_EQ(k.missed[0].misses, 3);
  EXPECT_EQ(k.missed[1].task, "s9/g2_04");
  // Each pupil made "druhý for třetí" once only: not recurring for either, nor summed for the class.
  EXPECT_TRUE(k.confusions.empty());
}

}  // namespace
