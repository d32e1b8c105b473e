#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Clock;
class Window;

// A periodic timer of a window. Enabling it, or setting its interval, starts its period afresh.
class Timer {
 public:
  static constexpr int kShortestPeriodMs = 15;

  Timer(Clock& clock, Window* owner, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetEnabled(bool on);
  void SetInterval(int ms);
  bool enabled() const { return enabled_; }
  int interval() const { return interval_; }
  const std::string& name() const { return name_; }
  Window* owner() const { return owner_; }

  std::function<void()> onTick;

 private:
  friend class Clock;
  int Period() const { return interval_ < kShortestPeriodMs ? kShortestPeriodMs : interval_; }
  void Restart();

  Clock& clock_;
  Window* owner_;
  std::string name_;
  int interval_;
  bool enabled_;
  std::int64_t due_ = 0;
  std::uint64_t seq_;
};

// The one clock every timer runs on. Tests move it by hand; the real loop from the system clock.
class Clock {
 public:
  std::int64_t now() const { return now_; }
  // Moves time forward, firing every due tick in time order (ties in creation order), each
  // handler to its end before the next.
  void Advance(std::int64_t ms);
  // Milliseconds until the next tick, or nothing when no timer runs.
  std::optional<std::int64_t> UntilNextTick() const;
  // The longest period among the timers that run, 0 when none does.
  std::int64_t LongestPeriod() const;
  // After this no timer fires again.
  void Halt() { halted_ = true; }
  bool halted() const { return halted_; }
  std::uint64_t ticksFired() const { return fired_; }
  // Told of each tick just before its handler runs, so a test can watch which timers fire.
  std::function<void(const Timer&)> onFire;

 private:
  friend class Timer;
  Timer* NextDue(std::int64_t limit) const;

  std::int64_t now_ = 0;
  std::uint64_t nextSeq_ = 0;
  bool halted_ = false;
  std::uint64_t fired_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace ui
