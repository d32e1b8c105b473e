// The start prompt and the instruction repeat: two timed sequences of the game screen that
// share its counters casd (phase) and csm (completed cycles of two ticks).
#include "shell/log.h"
#include "games/game_screen.h"

namespace games {

// Until Start is pressed the door blinks yellow and green every 300 ms; once the game's delay
// has passed, every turn to yellow also beeps.
void GameScreen::DoorblickTick() {
  if (++casd == 3) {
    casd = 1;
    ++csm;
  }
  if (casd == 1) {
    Command2->backColor = ui::colors::kYellow;
    if (PromptBeepsNow()) {
      shell::Log::Event("beep");
      m_.services().beeper->Beep();
    }
  } else if (casd == 2) {
    Command2->backColor = ui::colors::kGreen;
  }
}

// Theme 1 beeps from its fixed cycle. The other themes wait for their introduction to end, so
// no beep sounds over the rule it says; an introduction of unknown length keeps the cycle.
bool GameScreen::PromptBeepsNow() const {
  if (firstBeepAt_ >= 0) return desktop().clock().now() >= firstBeepAt_;
  return csm >= sheet().beepFrom;
}

// The first tick empties the label (or gives the introduction again) and disables Repeat; once
// the game's delay has passed, the current task is shown and spoken again and the game goes on.
void GameScreen::TagainTick() {
  if (casd == 1 && csm >= sheet().repeatFrom) {
    Command3->enabled = true;
    if (const Task* task = game_ ? game_->TaskOf(CurrentTask) : nullptr) {
      lSound->caption = std::string(task->Text());
      m_.PlayClip(task->clip);
    }
    EndRepeat();
    if (game_) game_->RepeatEnds();
    return;
  }
  if (++casd == 1) {
    const GameSheet& s = sheet();
    if (s.repeatsIntroduction) {
      lSound->caption = std::string(s.Introduction());
      m_.PlayClip(s.introductionClip);
    } else {
      lSound->caption.clear();
    }
    Command3->enabled = false;
  }
  if (casd == 3) {
    casd = 1;
    ++csm;
  }
}

}  // namespace games
