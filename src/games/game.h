#pragma once

#include <string_view>

namespace ui { class Control; }

namespace games {

// One task of a game: the clip that speaks it; the instruction label writes the clip's sentence.
struct Task {
  const char* clip;
  // Spoken in the pause after a wrong answer, once the wrong-answer tone has sounded: the
  // word that was meant, or its syllables.
  const char* correction = nullptr;
  // Spoken after a right answer, e.g. the name of the picture just put together.
  const char* afterRight = nullptr;

  // What the instruction label writes: the clip's sentence of the program's table of clips
  // (shell/sentences.h); nothing for a clip the table does not hold.
  std::string_view Text() const;
};

// The input a child gives, as a player of a game gives it: points are canvas pixels.
class Hand {
 public:
  virtual ~Hand() = default;
  virtual void Click(int x, int y) = 0;
  // Press at one point, move there in steps with the button held, release.
  virtual void Drag(int fromX, int fromY, int toX, int toY) = 0;
  virtual void Wait(int ms) = 0;
  // The middle of a control on the canvas.
  void ClickOn(const ui::Control& c);
  static void Middle(const ui::Control& c, int& x, int& y);
};

// A game of the screen, as the frame sees it. The frame owns the layout, the control bar, the
// markers, the timed prompt and repeat and, for games that play a round of tasks, the round;
// it calls the game at these moments only.
class Game {
 public:
  virtual ~Game() = default;
  // The screen opens: the game places its pieces (its play area is already shown).
  virtual void Open() {}
  // Start was pressed: the game gives its first task (a round game is given it by the round).
  virtual void Start() {}
  // Repeat was pressed; the repeat has finished. Games that must stand still meanwhile stop
  // and go on here.
  virtual void RepeatBegins() {}
  virtual void RepeatEnds() {}
  // The help tour opens over the game. The frame has already stopped every timer made
  // through it; a game stops here anything else of its own.
  virtual void HelpTourBegins() {}
  // Task n of the game's table, for the repeat of the current one; nothing when the game has
  // no such task.
  virtual const Task* TaskOf(int /*n*/) const { return nullptr; }

  // Games that play a round: task n is given (its text is written and its clip plays); the
  // game sets its board for it.
  virtual void ShowTask(int /*n*/) {}
  // The pause after a wrong answer begins and ends: the game may show the right answer.
  virtual void WrongPauseBegins() {}
  virtual void WrongPauseEnds() {}
  // The game is won or lost; the frame has recorded it.
  virtual void Ended(bool /*won*/) {}

  // The player beside the game: the input that answers the current task right, or wrong, as
  // a child gives it. False when the game cannot take an answer now.
  virtual bool Answer(bool right, Hand& hand) = 0;
};

}  // namespace games
