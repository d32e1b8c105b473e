#pragma once
#include <cstdint>
#include <limits>

#include "games/game.h"
#include "ui/desktop.h"

namespace games {

// A hand on the program's own desktop: presses, moves and releases as the mouse gives them,
// and time passed on the virtual clock. A budget of time stops it waiting beyond that, so a
// moment half-way through an answer can be caught.
class DesktopHand : public Hand {
 public:
  explicit DesktopHand(ui::Desktop& desktop, std::int64_t budgetMs = std::numeric_limits<std::int64_t>::max())
      : desktop_(desktop), budget_(budgetMs) {}
  void Click(int x, int y) override {
    desktop_.MouseDown(x, y, ui::MouseButton::Left);
    desktop_.MouseUp(x, y, ui::MouseButton::Left);
  }
  void Drag(int fromX, int fromY, int toX, int toY) override {
    desktop_.MouseDown(fromX, fromY, ui::MouseButton::Left);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      desktop_.MouseMove(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps);
      Wait(16);
    }
    desktop_.MouseUp(toX, toY, ui::MouseButton::Left);
  }
  void Wait(int ms) override {
    const std::int64_t step = ms < budget_ ? ms : budget_;
    if (step <= 0) return;
    budget_ -= step;
    desktop_.Advance(step);
  }

 private:
  ui::Desktop& desktop_;
  std::int64_t budget_;
};

}  // namespace games
