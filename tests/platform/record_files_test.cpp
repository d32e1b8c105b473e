/*
 * Tests RecordFiles, which appends formatted event lines to a file chosen by number in a folder
 * and reads them back. A torn, half-written line must not swallow the next append. A record kept
 * under a size limit must keep its newest lines and the words of their tasks. Lines that cannot be
 * written must wait for a later append. Each test works in a folder of its own that is removed
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "platform/record_files.h"
#include "record/event.h"

namespace {

namespace fs = std::filesystem;
using record::Event;
using record::Kind;

struct RecordFilesTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // The random seed and the test's name make the folder different for each test.
    dir = fs::temp_directory_path() / ("tulimora-record-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Answer(int i) {
    // Each answer's time is 1788000000 + i, so the tests can tell lines apart by `when`. The clip
    // name cycles through s10/g3_01 to s10/g3_08.
    return record::FormatLine({Kind::Answer, 1788000000 + i, 10, 3, "s10/g3_0" + std::to_string(i % 8 + 1), "š", "s", false, i});
  }
};

TEST_F(RecordFilesTest, AnAppendAfterATornLineStartsALineOfItsOwn) {
  platform::RecordFiles files(platform::Utf8Of(dir), record::TrimmedRecord);
  ASSERT_TRUE(files.Append(4, Answer(1)));
  {
    std::ofstream torn(platform::PathFromUtf8(files.FileOf(4)), std::ios::app | std::ios::binary);
    // Only the first 25 bytes go in, with no line end, as a write cut off part-way leaves them.
    torn << Answer(2).substr(0, 25);
  }
  ASSERT_TRUE(files.Append(4, Answer(3)));
  const record::Log log = record::ParseLog(*files.Read(4));
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].when, 1788000001);
  EXPECT_EQ(log.events[1].when, 1788000003);
  // The torn piece is counted as skipped, not read as an event.
  EXPECT_EQ(log.skipped, 1);
  // A number that was never written reads as empty text, not as a missing value.
  EXPECT_EQ(*files.Read(9), "");
}

TEST_F(RecordFilesTest, ARecordPastItsLimitKeepsItsNewestLinesAndTheirTasksWords) {
  // 8000 bytes; the 400 answers written below exceed it, so trimming must take place.
  const std::uintmax_t limit = 8'000;
  platform::RecordFiles files(platform::Utf8Of(dir), record::TrimmedRecord, limit);
  ASSERT_TRUE(files.Append(2, record::FormatLine({Kind::TaskText, 1788000000, 10, 3, "s10/g3_01", "ANANAS."})));
  int written = 0;
  for (; written < 400; ++written) ASSERT_TRUE(files.Append(2, Answer(written)));
  EXPECT_LE(fs::file_size(platform::PathFromUtf8(files.FileOf(2))), limit);
  const record::Log log = record::ParseLog(*files.Read(2));
  EXPECT_EQ(log.skipped, 0);
  ASSERT_GT(log.events.size(), 50u);
  EXPECT_EQ(log.events.back().when, 1788000000 + written - 1);
  // Nothing of the newest is lost: the kept ones follow each other to the last.
  for (size_t i = 1; i < log.events.size(); ++i) EXPECT_EQ(log.events[i].when, log.events[i - 1].when + 1);
  // The task's words survive although their line is the oldest, under the key "10.3 s10/g3_01"
  // built from the event's numbers and clip.
  EXPECT_EQ(log.taskText.at("10.3 s10/g3_01"), "ANANAS.");
}

TEST_F(RecordFilesTest, LinesThatCannotBeWrittenWaitForTheNextAppend) {
  platform::RecordFiles files(platform::Utf8Of(dir / "away"), record::TrimmedRecord);
  // The folder does not exist yet, so this write fails; once it is made, the next append writes
  // the held line first and then its own, in that order.
  EXPECT_FALSE(files.Append(1, Answer(1)));
  fs::create_directories(dir / "away");
  EXPECT_TRUE(files.Append(1, Answer(2)));
  const record::Log log = record::ParseLog(*files.Read(1));
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].when, 1788000001);
}

}  // namespace
