#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The exit code of a start given up because the window did not appear in time: the login
// script of a lab may start the program again (EX_TEMPFAIL).
inline constexpr int kExitNoWindow = 75;
// How long the window may take to appear on a busy machine before the start is given up.
inline constexpr int kStartSeconds = 30;
// How often, meanwhile, the window is asked for again.
inline constexpr int kAskAgainMs = 2000;

// The bound of the start: TULIMORA_START_SECONDS when it is a whole number of seconds from 1
// to 3600, else kStartSeconds.
int StartSecondsOf(const char* setting);

// Bounds the start of the window. A window manager that is itself starting may never answer
// the request to show the window, and SDL waits for that answer without end, deaf to SIGTERM
// (its handler only queues a quit event for a loop that is not yet running). Until Done():
// SIGTERM and SIGINT (and SIGHUP, passed on as SIGTERM) end the program at once (nothing is
// changed yet that a save would keep); every kAskAgainMs the window is asked for again, which
// a window manager that has finished starting answers; and when the window is not up within
// the bound the guard says so on standard error and ends the program with kExitNoWindow.
class StartGuard {
 public:
  // Waits up to the time given for Done(); true when it came. The real one waits on the
  // system clock; a test gives its own.
  using Wait = std::function<bool(std::chrono::milliseconds)>;
  using GiveUp = std::function<void(const std::string& why)>;
  using AskAgain = std::function<void()>;

  StartGuard(int seconds, AskAgain askAgain);
  // For a test: no signals are taken over.
  StartGuard(int seconds, AskAgain askAgain, Wait wait, GiveUp giveUp);
  ~StartGuard();
  StartGuard(const StartGuard&) = delete;
  StartGuard& operator=(const StartGuard&) = delete;

  // The window is up: the guard lets go and SDL's own handling of the signals is back.
  void Done();
  // The message the program ends with when the window does not appear.
  static std::string Why(int seconds);

 private:
  bool WaitReal(std::chrono::milliseconds ms);

  int seconds_;
  AskAgain askAgain_;
  Wait wait_;
  GiveUp giveUp_;
  bool signals_ = false;
  std::mutex mutex_;
  std::condition_variable doneChanged_;
  bool done_ = false;
  std::thread watch_;
};

}  // namespace platform
