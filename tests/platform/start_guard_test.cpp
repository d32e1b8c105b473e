// The start is bounded: the window is asked for again while it does not come, a window that
// is not up within the bound ends the start with a message and its own exit code, and a
// window up in time lets the guard go quietly.
#include <gtest/gtest.h>

#include <string>

#include "platform/start_guard.h"

namespace {

using platform::StartGuard;

// The wait stands for the clock: each call passes the time asked for, and the window comes up
// once `upAtMs` has passed (never when it is negative).
TEST(StartGuard, AsksAgainMeanwhileAndGivesUpOnlyPastTheBound) {
  struct Case {
    int seconds;
    long long upAtMs;
    int askedAgain;  // times the window was asked for again
    bool givenUp;
  } const cases[] = {
      {30, 500, 0, false},    // up at once
      {30, 2500, 1, false},   // up after the first request made again
      {30, 29000, 14, false}, // up late, still within the bound
      {30, -1, 14, true},     // never: asked again every 2 s, then given up at 30 s
      {1, -1, 0, true},       // a bound shorter than the pause: no request again
      {5, -1, 2, true},       // 2 s, 4 s, given up at 5 s
  };
  for (const Case& c : cases) {
    long long now = 0;
    int asked = 0;
    std::string why;
    {
      StartGuard guard(
          c.seconds, [&] { ++asked; },
          [&](std::chrono::milliseconds ms) {
            if (c.upAtMs >= 0 && now + ms.count() >= c.upAtMs) return true;
            now += ms.count();
            return false;
          },
          [&](const std::string& w) { why = w; });
      guard.Done();
    }
    SCOPED_TRACE(::testing::Message() << c.seconds << " s, up at " << c.upAtMs);
    EXPECT_EQ(asked, c.askedAgain);
    EXPECT_EQ(!why.empty(), c.givenUp);
    if (c.givenUp) {
      EXPECT_EQ(now, c.seconds * 1000LL);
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
