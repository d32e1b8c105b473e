// The start is bounded: a window that is not up within the bound ends the start with a
// message and its own exit code; a window up in time lets the guard go quietly.
#include <gtest/gtest.h>

#include <string>

#include "platform/start_guard.h"

namespace {

using platform::StartGuard;

TEST(StartGuard, GivesUpOnlyWhenTheWindowIsNotUpWithinTheBound) {
  struct Case {
    int seconds;
    bool upInTime;
  } const cases[] = {{30, true}, {30, false}, {1, false}, {600, true}};
  for (const Case& c : cases) {
    long long asked = -1;
    std::string why;
    {
      // The wait stands for the clock: it is asked for the whole bound at once and answers
      // whether the window came within it.
      StartGuard guard(
          c.seconds,
          [&](std::chrono::milliseconds ms) {
            asked = ms.count();
            return c.upInTime;
          },
          [&](const std::string& w) { why = w; });
      guard.Done();
    }
    EXPECT_EQ(asked, c.seconds * 1000LL) << c.seconds;
    EXPECT_EQ(why.empty(), c.upInTime) << c.seconds;
    if (!c.upInTime) {
      EXPECT_NE(why.find(std::to_string(c.seconds) + " s"), std::string::npos) << why;
      EXPECT_NE(why.find("(exit code 75)"), std::string::npos) << why;
    }
  }
}

TEST(StartGuard, TheBoundIsAWholeNumberOfSecondsOrTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 30}, {"", 30}, {"8", 8}, {"1", 1}, {"3600", 3600}, {"0", 30},
      {"-5", 30},    {"3601", 30}, {"8s", 30}, {" 8", 8}, {"abc", 30}, {"99999999999999999999", 30}};
  for (const auto& [setting, seconds] : cases)
    EXPECT_EQ(platform::StartSecondsOf(setting), seconds) << (setting ? setting : "(unset)");
}

}  // namespace
