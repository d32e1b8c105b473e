#pragma once

namespace theme1 {

// One task of a game: what the instruction label shows and the clip that speaks it.
struct Task {
  const char* text;
  const char* clip;
};

// A game of the screen, as the frame sees it. The frame owns the layout, the control bar, the
// markers and the timed prompt and repeat; it calls the game at these moments only.
class Game {
 public:
  virtual ~Game() = default;
  // The screen opens: the game places its pieces (its play area is already shown).
  virtual void Open() {}
  // Start was pressed: the game gives its first task.
  virtual void Start() = 0;
  // Repeat was pressed; the repeat has finished. Games that must stand still meanwhile stop
  // and go on here.
  virtual void RepeatBegins() {}
  virtual void RepeatEnds() {}
  // The help tour opens over the game: the game stops every timer of its own, so nothing moves
  // or is judged beneath the strip. The screen is made anew when the tour closes.
  virtual void HelpTourBegins() {}
  // Task n of the game's table, for the repeat of the current one; nothing when the game has
  // no such task.
  virtual const Task* TaskOf(int /*n*/) const { return nullptr; }
};

}  // namespace theme1
