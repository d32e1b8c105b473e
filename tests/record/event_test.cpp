/*
 * Checks both ends of a record line. First, the task key that a clip path gives. Second,
 * FormatLine and ParseLog round-tripping events whatever their texts hold, with damaged lines
 * skipped and counted instead of stopping the read.
 */
#include <gtest/gtest.h>

#include "games/task_id.h"
#include "record/event.h"

namespace {

using record::Event;
using record::Kind;
using record::Outcome;

TEST(TaskId, IsTheClipBelowSoundWithoutItsExtension) {
  const struct {
    const char* clip;
    const char* key;
  } cases[] = {
      {"\\sound\\s3\\g1_01.mp3", "s3/g1_01"},
      {"sound/s10/g3_06.mp3", "s10/g3_06"},
      {"\\sound\\slova\\pes.mp3", "slova/pes"},
      {"\\sound\\s1\\dir.v1\\up", "s1/dir.v1/up"},
  };
  // The key drops everything up to the sound folder and the file's extension, and either slash
  // becomes '/'; a dot in a folder name stays when the file has no extension.
  for (const auto& c : cases) EXPECT_EQ(games::ClipKey(c.clip), c.key) << c.clip;
  const games::Task task{"\\sound\\s4\\g2_03.mp3"};
  // TaskIdOf joins the theme and game numbers with the clip key.
  EXPECT_EQ(games::TaskIdOf(4, 2, task), (games::TaskId{4, 2, "s4/g2_03"}));
}

TEST(RecordLine, ReadsBackWhatWasWrittenWhateverTheTextsHold) {
  const Event events[] = {
      {Kind::Start, 1788000000, 3, 1},
      {Kind::Answer, 1788000012, 10, 3, "s10/g3_06", "š", "s", false, 2350},
      {Kind::Answer, 1788000015, 4, 2, "s4/g2_03", "tab\there\\ and\nline", "", true, 0},
      {Kind::End, 1788000100, 3, 1, "", "", "", false, 0, Outcome::Left},
      {Kind::TaskText, 1788000012, 10, 3, "s10/g3_06", "SOVA. Klikni na písmeno, kterým začíná slovo SOVA."},
  };
  std::string text;
  for (const Event& e : events) {
    const std::string line = record::FormatLine(e);
    // The only newline in a formatted line is its last character.
    ASSERT_EQ(line.find('\n'), line.size() - 1);
    text += line;
  }
  const record::Log log = record::ParseLog(text);
  // The TaskText line goes into taskText, keyed "theme.game task" as "10.3 s10/g3_06", not into
  // events, so five lines give four events.
  ASSERT_EQ(log.events.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(log.events[i], events[i]);
  EXPECT_EQ(log.taskText.at("10.3 s10/g3_06"), events[4].given);
  EXPECT_EQ(log.skipped, 0);
}

// A crash leaves a torn last line, a bad sector or a share garbles one: each is passed over and
// every sound line around it is read.
TEST(RecordLine, DamagedLinesArePassedOverAndTheRestRead) {
  const std::string a = record::FormatLine({Kind::Start, 1788000000, 5, 1});
  const std::string b = record::FormatLine({Kind::Answer, 1788000003, 5, 1, "s5/g1_02", "koš", "kos", false, 900});
  std::string flipped = b;
  // Changing one bit of one byte must make the parse reject that line, not read a changed value.
  flipped[15] ^= 0x01;
  const struct {
    std::string text;
    size_t events;
    int skipped;
  } cases[] = {
      {a + b, 2, 0},
      {a + b.substr(0, b.size() - 1), 1, 1},   // torn before its newline
      {a + b.substr(0, 20), 1, 1},             // torn in the middle
      {a + flipped + a, 2, 1},                 // one byte changed
      {a + "\n" + "garbage\tline\n" + b, 2, 1},
      {b.substr(0, 30) + "\n" + a, 1, 1},      // a torn line ended by the next append
  };
  // skipped counts the damaged lines; in the last case the torn line is dropped while a, appended
  // after it, is still read.
  for (const auto& c : cases) {
    const record::Log log = record::ParseLog(c.text);
    EXPECT_EQ(log.events.size(), c.events) << c.text;
    EXPECT_EQ(log.skipped, c.skipped) << c.text;
  }
}

}  // namespace
