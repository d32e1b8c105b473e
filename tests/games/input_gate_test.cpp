/*
 * Drives InputGate through a table of cases. Each case gets a fresh clock and gate, and the gate
 * must start open. Each step closes a Hold reason with no end, closes it until an absolute time,
 * releases it, or advances the clock, and the gate's state is checked after every step. The cases
 * show that reasons are held apart, that a timed hold opens exactly at its end, that a shorter
 * timed close never cuts a longer one, and that a release ends a timed hold at once.
 */
#include "games/input_gate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using games::Hold;

// Each step holds or releases one reason, or moves the clock; after it the gate is open or not.
struct Step {
  // The kind picks the gate call. The ms value is the hold's length for kCloseFor or the clock's
  // advance for kWait; other kinds ignore it.
  enum Kind { kClose, kCloseFor, kRelease, kWait } kind;
  Hold why;
  int ms;
  bool open;
};

TEST(InputGate, EachReasonIsHeldAndReleasedOnItsOwnAndTimedOnesRunOut) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a pause released opens the gate",
       {{Step::kClose, Hold::Pause, 0, false}, {Step::kRelease, Hold::Pause, 0, true}}},
      {"a pause ending does not open a repeat still said",
       {{Step::kClose, Hold::Pause, 0, false},
        {Step::kClose, Hold::Repeat, 0, false},
        {Step::kRelease, Hold::Pause, 0, false},
        {Step::kRelease, Hold::Repeat, 0, true}}},
      {"a listening task opens once spoken",
       {{Step::kCloseFor, Hold::Listening, 800, false},
        {Step::kWait, Hold::Listening, 799, false},
        {Step::kWait, Hold::Listening, 1, true}}},
      {"a shorter timed hold never cuts a longer one",
       {{Step::kCloseFor, Hold::Listening, 800, false},
        {Step::kCloseFor, Hold::Listening, 100, false},
        {Step::kWait, Hold::Listening, 500, false},
        {Step::kWait, Hold::Listening, 300, true}}},
      {"time does not open a hold without an end",
       {{Step::kClose, Hold::HelpTour, 0, false},
        {Step::kCloseFor, Hold::DoubleClick, 500, false},
        {Step::kWait, Hold::DoubleClick, 100000, false}}},
      {"a timed hold released early opens at once",
       {{Step::kCloseFor, Hold::DoubleClick, 500, false}, {Step::kRelease, Hold::DoubleClick, 0, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Clock clock;
    games::InputGate gate(clock);
    EXPECT_TRUE(gate.Open());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      switch (s.kind) {
        case Step::kClose: gate.Close(s.why); break;
        // CloseUntil takes an end time, so the length is added to now: 800 from time 0 holds until
        // 800, and waits of 799 then 1 open the gate.
        case Step::kCloseFor: gate.CloseUntil(s.why, clock.now() + s.ms); break;
        case Step::kRelease: gate.Release(s.why); break;
        case Step::kWait: clock.Advance(s.ms); break;
      }
      // The step index goes into the failure message, and SCOPED_TRACE adds the case's name.
      EXPECT_EQ(gate.Open(), s.open) << "step " << i;
    }
  }
}

}  // namespace
