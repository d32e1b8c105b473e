/*
 * Bounds the wait for the first window with a watcher thread, started by the constructor. The
 * thread sleeps through wait_ in steps of at most kAskAgainMs and calls askAgain_ between steps.
 * It stops when Done sets done_ under mutex_ and wakes it; if the whole bound runs out first, it
 * hands the message from Why to giveUp_. The public constructor also replaces the SIGTERM and
 * SIGINT actions and keeps the earlier ones in gBefore; Done joins the watcher and puts those
 * actions back. The destructor runs Done too, so the thread is always joined before the members it
 * reads go away.
 */
#include "platform/start_guard.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/language.h"

namespace platform {

namespace {

#ifndef _WIN32
// gBefore[i] holds the action that kEnding[i] had before, so the two arrays are always read with
// the same index.
const int kEnding[] = {SIGTERM, SIGINT};
struct sigaction gBefore[2];

// The default action of the signal, taken again: the process ends by it, as an unhandled
// signal ends it.
void EndNow(int sig) {
  // Going back to SIG_DFL first means raise ends the process instead of calling EndNow again.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

}  // namespace

// The whole text must be the number: "45" gives 45, while "45s", "0" and "4000" all fall back to
// kStartSeconds.
int StartSecondsOf(const char* setting) {
  if (!setting || !*setting) return kStartSeconds;
  char* end = nullptr;
  const long seconds = std::strtol(setting, &end, 10);
  if (*end != '\0' || seconds < 1 || seconds > 3600) return kStartSeconds;
  return static_cast<int>(seconds);
}

std::string StartGuard::Why(int seconds) {
  const std::string n = std::to_string(seconds);
  return shell::Say("tulimora: the window did not appear within ", "tulimora: okno se neobjevilo do ") + n +
         shell::Say(" s (the window manager did not show it); start the program again (exit code ",
                    " s (správce oken ho nezobrazil); spusťte program znovu (návratový kód ") +
         std::to_string(kExitNoWindow) + ")\n";
}

StartGuard::StartGuard(int seconds, AskAgain askAgain)
    : StartGuard(seconds, std::move(askAgain), nullptr, [](const std::string& why) {
        // The buffer is flushed by hand because _Exit ends the process without flushing stdio or
        // running destructors and atexit handlers.
        std::fputs(why.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(kExitNoWindow);
      }) {
#ifndef _WIN32
  // SDL has put its handlers in place by now; they are given back once the window is up.
  for (int i = 0; i < 2; ++i) {
    struct sigaction sa {};
    sa.sa_handler = EndNow;
    sigemptyset(&sa.sa_mask);
    sigaction(kEnding[i], &sa, &gBefore[i]);
  }
  signals_ = true;
#endif
}

// With no Wait given, the watcher waits on the condition variable through WaitReal.
StartGuard::StartGuard(int seconds, AskAgain askAgain, Wait wait, GiveUp giveUp)
    : seconds_(seconds), askAgain_(std::move(askAgain)), wait_(std::move(wait)), giveUp_(std::move(giveUp)) {
  if (!wait_) wait_ = [this](std::chrono::milliseconds ms) { return WaitReal(ms); };
  watch_ = std::thread([this] {
    // With 30 seconds and 2000 ms steps there are fifteen waits, and askAgain_ runs after each of
    // the first fourteen. After the last wait left is zero, so nothing is asked.
    for (std::chrono::milliseconds left = std::chrono::seconds(seconds_); left.count() > 0;) {
      const auto step = std::min(left, std::chrono::milliseconds(kAskAgainMs));
      // True means Done came, and the thread ends without giving up.
      if (wait_(step)) return;
      left -= step;
      if (left.count() > 0 && askAgain_) askAgain_();
    }
    giveUp_(Why(seconds_));
  });
}

StartGuard::~StartGuard() { Done(); }

bool StartGuard::WaitReal(std::chrono::milliseconds ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return doneChanged_.wait_for(lock, ms, [this] { return done_; });
}

void StartGuard::Done() {
  {
    // done_ is set under the lock so that the predicate in WaitReal cannot miss it between its
    // check and its sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  doneChanged_.notify_all();
  // The join comes before the signals are given back, so the watcher can no longer give up once
  // this returns. A second call finds nothing to join and signals_ already false.
  if (watch_.joinable()) watch_.join();
#ifndef _WIN32
  if (signals_)
    for (int i = 0; i < 2; ++i) sigaction(kEnding[i], &gBefore[i], nullptr);
  signals_ = false;
#endif
}

}  // namespace platform
