#include "games/round.h"

#include <algorithm>

#include "games/game_screen.h"
#include "shell/clips.h"

namespace games {

namespace {
// A breath between a clip said in the pause and the next task's sentence.
constexpr int kAfterClipMs = 200;
}  // namespace

Round::Round(GameScreen& screen, const RoundRules& rules)
    : screen_(screen), rules_(rules), used_(rules.tasks, 0), solved_(rules.tasks, 0) {
  pause_ = &screen_.AddGameTimer("pause", rules_.wrongPauseMs);
  pause_->onTick = [this] {
    pause_->SetEnabled(false);
    AfterPause();
  };
  // A task's correction, or what it says after a right answer, follows the tone.
  say_ = &screen_.AddGameTimer("sayAfterTone", rules_.clipAfterToneMs);
  say_->onTick = [this] {
    say_->SetEnabled(false);
    if (!saying_.empty()) screen_.module().PlayClip(saying_);
  };
  if (rules_.rightPauseMs > 0) {
    rightPause_ = &screen_.AddGameTimer("rightPause", rules_.rightPauseMs);
    rightPause_->onTick = [this] {
      rightPause_->SetEnabled(false);
      AfterPause();
    };
  }
}

int Round::solvedCount() const { return static_cast<int>(std::count(solved_.begin(), solved_.end(), 1)); }

bool Round::pausing() const { return pause_->enabled() || (rightPause_ && rightPause_->enabled()); }

int Round::DrawTask() {
  const int count = rules_.tasks;
  int from = 0, to = count;
  for (size_t b = 0; b < rules_.bandEnds.size(); ++b) {
    const int end = std::min(rules_.bandEnds[b], count);
    const int start = b == 0 ? 0 : rules_.bandEnds[b - 1];
    if (std::any_of(used_.begin() + start, used_.begin() + end, [](char u) { return u == 0; })) {
      from = start;
      to = end;
      break;
    }
  }
  // Should every number be used, the marks start again, so the draw always ends.
  if (std::none_of(used_.begin() + from, used_.begin() + to, [](char u) { return u == 0; }))
    std::fill(used_.begin() + from, used_.begin() + to, 0);
  shell::Random& random = *screen_.module().services().random;
  int n;
  if (rules_.bandEnds.empty()) {
    do {
      n = std::clamp(static_cast<int>(random.Next() * count), 0, count - 1);
    } while (used_[n]);
  } else {
    // One number a draw, among the free tasks of the band.
    std::vector<int> free;
    for (int i = from; i < to; ++i)
      if (!used_[i]) free.push_back(i);
    const int k = std::clamp(static_cast<int>(random.Next() * free.size()), 0, static_cast<int>(free.size()) - 1);
    n = free[k];
  }
  used_[n] = 1;
  return n;
}

void Round::NextTask() {
  if (over_) return;
  if (solvedCount() == rules_.tasks) {
    over_ = true;
    screen_.Won();
    return;
  }
  ++given_;
  // Once the first round is over every number is free again for the tasks that ask again.
  if (given_ == rules_.firstRound + 1) std::fill(used_.begin(), used_.end(), 0);
  if (given_ >= rules_.lostAt) {
    given_ = rules_.lostAt;
    over_ = true;
    screen_.Lost();
    return;
  }
  current_ = DrawTask();
  if (given_ > rules_.firstRound) {
    if (rules_.askAgainOrder.empty()) {
      for (int n = 0; n < rules_.tasks; ++n)
        if (!solved_[n]) current_ = n;
    } else {
      for (int n : rules_.askAgainOrder)
        if (n >= 0 && n < rules_.tasks && !solved_[n]) {
          current_ = n;
          break;
        }
    }
  }
  screen_.GiveTask(current_);
}

void Round::Answer(bool right) {
  if (over_ || pausing()) return;
  lastRight_ = right;
  screen_.NoteAnswer();
  screen_.RecordAnswer(right);
  SayAfterTone(right);
  if (right) {
    solved_[current_] = 1;
    screen_.ColourMarker(given_, true);
    if (rightPause_) {
      screen_.input().Close(Hold::Pause);
      screen_.module().PlayClip(clips::kRightAnswer);
      rightPause_->SetEnabled(true);
      return;
    }
    NextTask();
    return;
  }
  screen_.input().Close(Hold::Pause);
  if (rules_.markWrongAtOnce) screen_.ColourMarker(given_, false);
  screen_.module().PlayClip(clips::kWrongAnswer);
  pause_->SetEnabled(true);
  if (Game* g = screen_.game()) g->WrongPauseBegins();
}

void Round::SayAfterTone(bool right) {
  const Game* g = screen_.game();
  const Task* task = g ? g->TaskOf(current_) : nullptr;
  const char* clip = task ? (right ? task->afterRight : task->correction) : nullptr;
  saying_ = clip ? clip : "";
  say_->SetEnabled(!saying_.empty());
  // The pause holds what is said in it to its end: the next task's sentence would cut it.
  ui::Timer* pause = right ? rightPause_ : pause_;
  if (!pause) return;
  const int base = right ? rules_.rightPauseMs : rules_.wrongPauseMs;
  const int said = saying_.empty() ? 0 : screen_.module().ClipMs(saying_);
  pause->SetInterval(said > 0 ? std::max(base, rules_.clipAfterToneMs + said + kAfterClipMs) : base);
}

void Round::AfterPause() {
  say_->SetEnabled(false);
  screen_.input().Release(Hold::Pause);
  if (!lastRight_) {
    if (!rules_.markWrongAtOnce) screen_.ColourMarker(given_, false);
    if (Game* g = screen_.game()) g->WrongPauseEnds();
  }
  NextTask();
}

}  // namespace games
