#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/services.h"
#include "ui/clock.h"

namespace games {

class GameScreen;

// How a game plays its round of tasks.
struct RoundRules {
  int tasks = 8;         // rows of the game's table
  int firstRound = 8;    // tasks given before missed ones are asked again
  int lostAt = 11;       // the game is lost when this task would be due
  // Which missed task is asked again: the first unsolved in this order; empty asks the
  // highest-numbered one still missing.
  std::vector<int> askAgainOrder;
  // Tasks of the first round are drawn band by band (easy ones first), at random within a
  // band; the end of each band, e.g. {3, 6, 8}. Empty: one band, drawn as theme 1 draws.
  std::vector<int> bandEnds;
  bool markWrongAtOnce = true;  // else the marker turns red when the pause is over
  int wrongPauseMs = 1200;
  // After a right answer: a soft tone and a short pause before the next task (0: none).
  int rightPauseMs = 0;
  // A listening task: no answer is taken until its clip has been spoken, and a sign says so.
  bool holdWhileSpoken = false;
  // How long after the answer a task's correction or afterRight clip is spoken: the
  // wrong-answer tone and the right-answer tone are over by then.
  int clipAfterToneMs = 650;
};

// The run of the games of themes 2 and later: eight tasks in three bands of difficulty, missed
// ones asked again in the table's order, a soft tone and a short pause after a right answer.
inline const RoundRules kBandedRound{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                     .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                     .bandEnds = {3, 6, 8}, .wrongPauseMs = 2000, .rightPauseMs = 600};

// The banded run of a listening game: no answer while the task is spoken, and a pause after a
// wrong answer long enough for the word meant to be said again.
inline RoundRules ListeningRound(int wrongPauseMs) {
  RoundRules r = kBandedRound;
  r.holdWhileSpoken = true;
  r.wrongPauseMs = wrongPauseMs;
  return r;
}

// The round of tasks of a game on the game screen: draws the tasks without repetition, asks
// missed ones again, colours the markers, plays the wrong-answer tone and pauses, counts the
// solved tasks and ends the game won or lost.
class Round {
 public:
  Round(GameScreen& screen, const RoundRules& rules);
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;

  // The first task.
  void Start() { NextTask(); }
  // The child's answer to the current task.
  void Answer(bool right);

  const RoundRules& rules() const { return rules_; }
  int current() const { return current_; }
  int given() const { return given_; }  // tasks given so far
  bool solved(int n) const { return n >= 0 && n < rules_.tasks && solved_[n]; }
  int solvedCount() const;
  bool over() const { return over_; }
  // Between an answer and the next task no other answer is taken.
  bool pausing() const;
  bool used(int n) const { return n >= 0 && n < rules_.tasks && used_[n]; }

  // A task from 0 to tasks - 1 not given yet in this run, every free one equally likely; it
  // is marked as given. Within bands, from the first band that has a free one.
  int DrawTask();

 private:
  void NextTask();
  void AfterPause();
  void SayAfterTone(bool right);

  GameScreen& screen_;
  RoundRules rules_;
  std::vector<char> used_, solved_;
  int current_ = 0;
  int given_ = 0;
  bool over_ = false;
  bool lastRight_ = false;
  int pauseTicks_ = 0;
  ui::Timer* pause_ = nullptr;
  ui::Timer* rightPause_ = nullptr;
  ui::Timer* say_ = nullptr;
  std::string saying_;  // the clip the say timer speaks
};

}  // namespace games
