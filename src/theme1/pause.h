#pragma once
#include <functional>
#include <string>

#include "ui/window.h"

namespace theme1 {

// The pause after a wrong answer: two ticks of 600 ms, counted in a counter of the screen,
// after which the game goes on. The game keeps clicks out meanwhile, each by its own flag.
class Pause {
 public:
  static constexpr int kTickMs = 600;

  Pause(ui::Window& window, const std::string& timerName, int& counter, std::function<void()> atEnd)
      : timer_(window.AddTimer(timerName, kTickMs)), counter_(counter), atEnd_(std::move(atEnd)) {
    timer_.onTick = [this] {
      if (++counter_ < 2) return;
      timer_.SetEnabled(false);
      counter_ = 0;
      atEnd_();
    };
  }
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;

  void Begin() { timer_.SetEnabled(true); }
  ui::Timer& timer() { return timer_; }

 private:
  ui::Timer& timer_;
  int& counter_;
  std::function<void()> atEnd_;
};

}  // namespace theme1
