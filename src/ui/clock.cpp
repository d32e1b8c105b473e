/*
 * Fires window timers against one shared millisecond count that only Advance moves. Timers
 * register with the clock when made and leave it when destroyed; Advance keeps taking the earliest
 * due one from NextDue and fires it until none is due by the target.
 */
#include "ui/clock.h"

#include <algorithm>

#include "ui/window.h"

namespace ui {

// The creation sequence number breaks ties between timers due at the same moment.
Timer::Timer(Clock& clock, Window* owner, std::string name, int intervalMs, bool enabled)
    : clock_(clock), owner_(owner), name_(std::move(name)), interval_(intervalMs),
      enabled_(enabled), seq_(clock.nextSeq_++) {
  clock_.timers_.push_back(this);
  Restart();
}

Timer::~Timer() { std::erase(clock_.timers_, this); }

void Timer::Restart() { due_ = clock_.now_ + Period(); }

// Disabling leaves due_ as it was; only enabling starts a fresh period.
void Timer::SetEnabled(bool on) {
  enabled_ = on;
  if (on) Restart();
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  Restart();
}

Timer* Clock::NextDue(std::int64_t limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    if (!t->enabled_ || t->due_ > limit) continue;
    // A discarded window's timers are skipped while they are still registered.
    if (t->owner_ && t->owner_->discarded()) continue;
    if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->seq_ < best->seq_)) best = t;
  }
  return best;
}

void Clock::Advance(std::int64_t ms) {
  const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  while (!halted_) {
    Timer* t = NextDue(target);
    if (!t) break;
    now_ = t->due_;
    const std::int64_t fired = t->due_;
    // A handler may discard the window, but the timer object lives until the event ends.
    ++fired_;
    if (onFire) onFire(*t);
    if (t->onTick) t->onTick();
    // If the handler re-enabled the timer or set its interval, due_ has already moved and is kept;
    // e.g. interval 100 from 0, Advance(250) fires at 100 and 200, and now ends at 250.
    if (t->enabled_ && t->due_ == fired) t->due_ += t->Period();
  }
  if (!halted_) now_ = std::max(now_, target);
}

std::optional<std::int64_t> Clock::UntilNextTick() const {
  if (halted_) return std::nullopt;
  Timer* t = NextDue(INT64_MAX);
  if (!t) return std::nullopt;
  return std::max<std::int64_t>(t->due_ - now_, 0);
}

std::int64_t Clock::LongestPeriod() const {
  std::int64_t longest = 0;
  for (const Timer* t : timers_)
    if (t->enabled_ && !(t->owner_ && t->owner_->discarded())) longest = std::max<std::int64_t>(longest, t->Period());
  return longest;
}

}  // namespace ui
