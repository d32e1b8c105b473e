#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include "ui/clock.h"

namespace games {

// Why the game screen takes no click now. Each part of the screen holds its own reasons and
// releases only those, so one part freeing its hold never opens the screen under another's.
enum class Hold {
  Opening,      // from the opening until Start is pressed
  Pause,        // the round's pause after an answer
  Judging,      // a game works out an answer taken by its own motion, until the next task
  Repeat,       // the instruction is given again while the game stands still
  Showing,      // the game shows something for a while before it asks or turns it back
  HelpTour,     // the help strip lies over the game
  Over,         // the game is won or lost
  Listening,    // a listening task is being spoken (timed)
  DoubleClick,  // the second press of the double click that gave a new task (timed)
  kCount
};

// The one answer to "is a click taken now?" on a game screen: none of the reasons is held.
// A reason is held until released, or until a time on the screen's clock.
class InputGate {
 public:
  explicit InputGate(const ui::Clock& clock) : clock_(clock) { until_.fill(0); }

  void Close(Hold why) { until_[Index(why)] = kForever; }
  // Held until the clock reaches `at`; a hold already lasting longer stays as it is.
  void CloseUntil(Hold why, std::int64_t at) {
    std::int64_t& u = until_[Index(why)];
    if (at > u) u = at;
  }
  void Release(Hold why) { until_[Index(why)] = 0; }
  bool Holds(Hold why) const { return clock_.now() < until_[Index(why)]; }
  bool Open() const {
    for (std::int64_t u : until_)
      if (clock_.now() < u) return false;
    return true;
  }

 private:
  static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();
  static constexpr int Index(Hold why) { return static_cast<int>(why); }
  const ui::Clock& clock_;
  std::array<std::int64_t, static_cast<int>(Hold::kCount)> until_{};
};

}  // namespace games
