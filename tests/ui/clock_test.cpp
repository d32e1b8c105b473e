/*
 * Tests the desktop's simulated clock. Advance moves time forward and fires each enabled window
 * timer when its period comes round, in time order. The fixture's timers log each tick as name and
 * clock time, so one vector checks both order and timing. Restarts, stopping, the 15 ms floor,
 * discarded windows and Halt are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/desktop.h"

namespace {

struct Fixture : ::testing::Test {
  ui::Desktop desktop;
  ui::Window& w = desktop.Create<ui::Window>("w");
  std::vector<std::string> fired;
  ui::Timer& Add(const std::string& name, int ms, bool on = true) {
    ui::Timer& t = w.AddTimer(name, ms, on);
    // A tick logs an entry such as "b@100".
    t.onTick = [this, name] { fired.push_back(name + "@" + std::to_string(desktop.clock().now())); };
    return t;
  }
};

TEST_F(Fixture, TicksFireInTimeOrderWithTiesInCreationOrder) {
  Add("a", 300);
  Add("b", 100);
  Add("c", 150);
  desktop.Advance(300);
  // At 300 the timers a, b and c all fire, logged in the order they were added, not by period.
  EXPECT_EQ(fired, (std::vector<std::string>{"b@100", "c@150", "b@200", "a@300", "b@300", "c@300"}));
}

TEST_F(Fixture, EnablingOrSettingTheIntervalStartsThePeriodAfresh) {
  ui::Timer& t = Add("t", 100);
  desktop.Advance(90);
  t.SetEnabled(true);  // already on: starts again from 90
  desktop.Advance(90);
  EXPECT_TRUE(fired.empty());
  desktop.Advance(10);
  // The restart at 90 puts the tick at 190, not 100.
  EXPECT_EQ(fired, (std::vector<std::string>{"t@190"}));
  desktop.Advance(50);
  // Set at 240, so the next tick is at 340 rather than 290.
  t.SetInterval(100);
  desktop.Advance(99);
  EXPECT_EQ(fired.size(), 1u);
  desktop.Advance(1);
  EXPECT_EQ(fired.back(), "t@340");
}

TEST_F(Fixture, StoppedTimerAndHandlerThatStopsItself) {
  ui::Timer& t = Add("t", 100, false);
  desktop.Advance(500);
  EXPECT_TRUE(fired.empty());
  int n = 0;
  t.onTick = [&] {
    if (++n == 3) t.SetEnabled(false);
  };
  t.SetEnabled(true);
  desktop.Advance(1000);
  EXPECT_EQ(n, 3);
  // The handler disabled the timer on its third tick, so nothing is left pending.
  EXPECT_FALSE(desktop.clock().UntilNextTick().has_value());
}

TEST_F(Fixture, ShortestPeriodIs15ms) {
  Add("fast", 1);
  desktop.Advance(60);
  // The 1 ms interval is raised to 15 ms.
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@15", "fast@30", "fast@45", "fast@60"}));
  EXPECT_EQ(desktop.clock().UntilNextTick(), 15);
}

TEST_F(Fixture, DiscardedWindowsTimersNeverFireEvenWithinTheSameAdvance) {
  ui::Window& other = desktop.Create<ui::Window>("other");
  ui::Timer& t = other.AddTimer("o", 100, true);
  int n = 0;
  t.onTick = [&] { ++n; };
  Add("killer", 150).onTick = [&] { desktop.Discard(other); };
  desktop.Advance(1000);
  EXPECT_EQ(n, 1);  // fired at 100, discarded at 150
  EXPECT_EQ(desktop.Find("other"), nullptr);
}

TEST_F(Fixture, HaltStopsEverything) {
  Add("t", 100);
  desktop.Halt();
  desktop.Advance(1000);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
