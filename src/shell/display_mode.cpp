#include "shell/display_mode.h"

#include "shell/log.h"

namespace shell {

namespace {
std::string ModeText(const ScreenMode& m) {
  return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bits);
}
}  // namespace

void DisplayModeSwitch::ReadScreenMode() {
  ScreenMode m;
  if (modes_.ReadCurrent(m)) CurrentScreen = m;
}

void DisplayModeSwitch::EnsureDisplayMode() {
  ReadScreenMode();
  CurrentModeIndex = -1;
  ModeCount = 0;
  // Only as many modes as the table holds; a system listing more is read no further.
  ScreenMode m;
  for (int i = 0; i < kTableSize && modes_.Enumerate(i, m); ++i) {
    ModeTable[i] = m;
    if (m == CurrentScreen) CurrentModeIndex = i;
    ModeCount = i + 1;
  }
  // A desktop in a mode the system does not list is left alone, now and at the end.
  if (CurrentModeIndex < 0) return;
  const ScreenMode& cur = ModeTable[CurrentModeIndex];
  if (cur.width == 1024 && cur.height == 768) return;
  int target = -1;
  for (int i = 0; i < ModeCount; ++i)
    if (ModeTable[i].width == 1024 && ModeTable[i].height == 768) target = i;
  // Without a 1024 x 768 mode the screen keeps its own; the canvas is scaled to it.
  if (target < 0) return;
  TargetModeIndex = static_cast<std::int16_t>(target);
  ApplyDisplayMode();
}

void DisplayModeSwitch::ApplyDisplayMode() {
  if (TargetModeIndex < 0 || TargetModeIndex >= ModeCount) return;
  const ScreenMode& m = ModeTable[TargetModeIndex];
  if (!modes_.Change(m)) {
    Log::Warn("warning: the display refused the mode " + ModeText(m));
    return;
  }
  Log::Event("mode " + ModeText(m));
  ReadScreenMode();
}

void DisplayModeSwitch::RestoreDisplayMode() {
  if (CurrentModeIndex < 0) return;
  TargetModeIndex = static_cast<std::int16_t>(CurrentModeIndex);
  ApplyDisplayMode();
}

}  // namespace shell
