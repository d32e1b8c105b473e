#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "platform/record_files.h"
#include "record/event.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPupil = 3, kRounds = 200;

// A child that plays on and on as the game screens record it, games of ten answers, and tells
// through the pipe the number of each answer once its append has returned.
[[noreturn]] void Play(const fs::path& folder, int firstAnswer, int out) {
  platform::RecordFiles files(platform::Utf8Of(folder), record::TrimmedRecord);
  std::int64_t when = 1788000000 + firstAnswer;
  for (int n = firstAnswer;; ++n) {
    if (n % 10 == 0) files.Append(kPupil, record::FormatLine({record::Kind::Start, when, 10, 3}));
    files.Append(kPupil, record::FormatLine({record::Kind::Answer, when++, 10, 3, "s10/g3_0" + std::to_string(n % 8 + 1),
                                              std::to_string(n), "s", n % 3 == 0, 1000}));
    const std::string told = std::to_string(n) + "\n";
    if (write(out, told.data(), told.size()) < 0) _exit(1);
    if (n % 10 == 9)
      files.Append(kPupil, record::FormatLine({record::Kind::End, when, 10, 3, "", "", "", false, 0, record::Outcome::Won}));
  }
}

// Killed at any moment, the record keeps every answer whose append had returned: at most the
// one being written is lost, and each run goes on where the sound part of the record ends.
TEST(RecordKill, TwoHundredKillsDuringPlayLoseAtMostTheLastAnswer) {
  const fs::path folder = fs::temp_directory_path() / ("tulimora-record-kill-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  platform::RecordFiles files(platform::Utf8Of(folder), record::TrimmedRecord);
  std::mt19937 random(12345);
  int next = 0;  // the number the next run starts from
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Play(folder, next, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string told;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int lastTold = next - 1;
    for (size_t from = 0, end; (end = told.find('\n', from)) != std::string::npos; from = end + 1)
      lastTold = std::stoi(told.substr(from, end - from));
    const record::Log log = record::ParseLog(*files.Read(kPupil));
    int lastKept = -1;
    for (const record::Event& e : log.events)
      if (e.kind == record::Kind::Answer) lastKept = std::stoi(e.given);
    ASSERT_GE(lastKept, lastTold) << "round " << round << ": an answer whose append returned is lost";
    ASSERT_LE(lastKept, lastTold + 1) << "round " << round;
    next = lastKept + 1;
  }
  // Every answer written is there, each once and in order, whatever the kills tore.
  const record::Log log = record::ParseLog(*files.Read(kPupil));
  int expected = 0;
  for (const record::Event& e : log.events) {
    if (e.kind == record::Kind::Answer) {
      EXPECT_EQ(std::stoi(e.given), expected++);
    }
  }
  EXPECT_EQ(expected, next);
  EXPECT_LE(log.skipped, kRounds);
  fs::remove_all(folder);
}

}  // namespace
