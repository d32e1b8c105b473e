/*
 * Checks what games write to a pupil's record. A test runs for every catalog game: it loses a run
 * and parses the record, expecting a Start, an Answer per wrong answer with the task's identity,
 * and an End marked Lost. Two tests on theme 3's game 10 check that leaving a run records it as
 * left with the answer's time, and that nothing is written while no pupil is signed in.
 */
#include "contract.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "record/event.h"

namespace {

using record::Kind;
using record::Outcome;

// Records are kept per pupil, under this number.
constexpr int kPupil = 5;

struct Recorded : contract::Contract {
  void SetUp() override {
    contract::Contract::SetUp();
    w.module.CurrentPupil = kPupil;
  }
  record::Log Log() { return record::ParseLog(w.record.records[kPupil]); }
};

// Every game tells the record its start, each judged answer with the task's identity and, for
// the engines that know it, what was chosen instead of what, and its end.
TEST_P(Recorded, ALostRunIsRecordedAnswerByAnswer) {
  Click(*screen->Command2);
  // Gives wrong answers until the screen is over, up to 40; the assertion that follows requires
  // every catalog game to end within that many.
  for (int n = 0; n < 40 && !screen->over(); ++n) Give(false);
  ASSERT_TRUE(screen->over());
  const record::Log log = Log();
  EXPECT_EQ(log.skipped, 0);
  ASSERT_GE(log.events.size(), 2u);
  EXPECT_EQ(log.events.front().kind, Kind::Start);
  EXPECT_EQ(log.events.back().kind, Kind::End);
  EXPECT_EQ(log.events.back().outcome, Outcome::Lost);
  int answers = 0;
  // Only the Choose and Drag engines are held to filling in what was given. For them a wrong
  // answer's given value must differ from the expected one.
  const bool describes = dynamic_cast<games::kinds::Choose*>(screen->game()) ||
                         dynamic_cast<games::kinds::Drag*>(screen->game());
  for (const record::Event& e : log.events) {
    EXPECT_EQ(e.theme, GetParam().theme);
    EXPECT_EQ(e.game, GetParam().game);
    if (e.kind != Kind::Answer) continue;
    ++answers;
    EXPECT_FALSE(e.right);
    EXPECT_FALSE(e.task.empty());
    // Each answered task must have its text in the log, under the key made from theme, game and
    // task.
    EXPECT_TRUE(log.taskText.count(record::TaskKey(e.theme, e.game, e.task))) << e.task;
    if (describes) {
      EXPECT_FALSE(e.given.empty()) << e.task;
      EXPECT_NE(e.given, e.expected) << e.task;
    }
  }
  // Games with a round show markers, and there each recorded answer must match one red marker.
  if (screen->round()) {
    EXPECT_EQ(answers, Count(ui::colors::kRed));
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, Recorded, ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()),
                         contract::Name);

struct RecordedLetters : ::testing::Test, fakes::GameSession {
  void Answer(bool right) {
    games::DesktopHand hand(w.desktop);
    // Retries up to 200 times, 100 ms apart, then waits 2500 ms; unlike Give, it does not check
    // that the answer was taken.
    for (int t = 0; t < 200 && !screen->game()->Answer(right, hand); ++t) hand.Wait(100);
    hand.Wait(2500);
  }
};

TEST_F(RecordedLetters, ARunLeftIsEndedAsLeftWithTheSecondsOfItsAnswer) {
  w.random.seeded = true;
  Open(3, 10);
  w.module.CurrentPupil = kPupil;
  Click(*screen->Command2);
  // Waiting 3000 ms before answering is why the recorded answer's ms must be at least 3000.
  games::DesktopHand(w.desktop).Wait(3000);
  Answer(true);
  Click(*screen->Command5);
  const record::Log log = record::ParseLog(w.record.records[kPupil]);
  // The three events are the start, the one answer, and the end that Command5 causes by leaving,
  // marked Left.
  ASSERT_EQ(log.events.size(), 3u);
  EXPECT_TRUE(log.events[1].right);
  EXPECT_EQ(log.events[1].given, log.events[1].expected);
  EXPECT_GE(log.events[1].ms, 3000);
  EXPECT_EQ(log.events[2].outcome, Outcome::Left);
}

TEST_F(RecordedLetters, WithoutAPupilSignedInNothingIsRecorded) {
  w.random.seeded = true;
  Open(3, 10);
  // Pupil 0 means that no one is signed in, so the records stay empty even through an answer and a
  // leave.
  w.module.CurrentPupil = 0;
  Click(*screen->Command2);
  Answer(false);
  Click(*screen->Command5);
  EXPECT_TRUE(w.record.records.empty());
}

}  // namespace
