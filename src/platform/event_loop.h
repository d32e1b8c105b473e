#pragma once
#include <cstdint>
#include <functional>

#include "platform/sdl_screen.h"
#include "shell/module1.h"
#include "ui/desktop.h"

namespace platform {

// Milliseconds on a clock that only moves forward; tests put in a clock of their own.
using WallClock = std::function<std::uint64_t()>;
std::uint64_t SystemMs();  // SDL's clock since start-up

// Keeps the program's clock in step with the wall clock. Every tick a timer is owed fires, however
// late the loop wakes; only across a stall (a suspended PC, a slow mode switch), when the wall
// clock has run more than kStallMs past the longest running period, is the rest skipped instead
// of fired as a burst of missed ticks.
class RealTime {
 public:
  static constexpr std::int64_t kStallMs = 2000;

  RealTime(ui::Desktop& desktop, WallClock wall);
  // Fires the ticks that have come due since the last call.
  void CatchUp();

 private:
  ui::Desktop& desktop_;
  WallClock wall_;
  std::uint64_t start_;  // the wall clock's reading when the program's clock read zero
};

// Shows the desktop on the screen. Once a window has been left for good since the last
// picture (a game screen closed), what only it used goes: the screen lets go of the pictures and
// texts the new picture does not draw, and `release` of the rest (the clips no longer sounding).
class Presenter {
 public:
  Presenter(ui::Desktop& desktop, SdlScreen& screen, std::function<void()> release = {});
  void Show();

 private:
  ui::Desktop& desktop_;
  SdlScreen& screen_;
  std::function<void()> release_;
  std::uint64_t discards_;
};

// Runs the program in real time until QuitProgram: sleeps until the next tick or input,
// handles it, and repaints and sends to the screen only what has changed. `releaseMedia` is
// called as a screen left for good takes its media with it (see Presenter).
void RunLoop(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen,
             const std::function<void()>& afterFirstFrame = {},
             const std::function<void(const void* sdlEvent)>& otherEvent = {},
             const WallClock& wall = SystemMs, const std::function<void()>& releaseMedia = {});

// Turns an SDL event into input for the desktop; false for events it does not handle.
bool Dispatch(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen, const void* sdlEvent);

}  // namespace platform
