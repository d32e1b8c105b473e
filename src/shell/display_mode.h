#pragma once
#include <array>
#include <cstdint>

#include "shell/services.h"

namespace shell {

// The display runs at 1024 x 768 while the program runs: switched at start-up when it is in
// another mode, set back to the start mode at the end. The switch is for this run only, so a
// program that is killed never leaves the user's desktop changed for good.
class DisplayModeSwitch {
 public:
  static constexpr int kTableSize = 2001;

  explicit DisplayModeSwitch(DisplayModes& modes) : modes_(modes) {}

  void ReadScreenMode();
  void EnsureDisplayMode();
  void ApplyDisplayMode();
  void RestoreDisplayMode();

  ScreenMode CurrentScreen{};
  std::array<ScreenMode, kTableSize> ModeTable{};
  int ModeCount = 0;
  std::int32_t CurrentModeIndex = -1;
  std::int16_t TargetModeIndex = 0;

 private:
  DisplayModes& modes_;
};

}  // namespace shell
