#pragma once
#include <array>
#include <string>

#include "shell/module1.h"
#include "shell/ratings.h"
#include "ui/window.h"

namespace rating {

// The rating board: a circle for every game of every theme, green when the game was completed
// and red when not. It draws the program's ratings (Module1::ratings); its hidden text boxes, one a cell,
// t11 .. t104 show the same values as text.
class Form12 : public ui::Window {
 public:
  Form12(ui::Desktop& desktop, shell::Module1& m);
  ~Form12() override;
  // Draws the ratings as they are now.
  void Refresh();

  // The cell of game g (1..4) of theme t (1..10).
  ui::Control& Cell(int theme, int game) { return *cells_[theme][game]; }
  static std::string CellName(int theme, int game) { return shell::RatingKey(theme, game); }
  // The circle sh<theme>(<game>).
  ui::Control& Circle(int theme, int game) { return *circles_[theme][game]; }

  void Activate();
  // Sets every cell to "0"; not for a pupil of a class, whose board offers no reset.
  void ResetRatings();
  // A pupil of a class is signed in.
  bool InClass() const;

  ui::Control* picSet = nullptr;
  ui::Control* Frame1 = nullptr;
  ui::Control* Frame3 = nullptr;
  ui::Control* picka = nullptr;
  ui::Control* cnulovat = nullptr;
  ui::Control* Command2 = nullptr;  // back
  ui::Control* Command4 = nullptr;  // end of the program
  ui::Control* cNe = nullptr;
  ui::Control* cAno = nullptr;
  ui::Control* lUnreadable = nullptr;  // the ratings of the player cannot be read

 private:
  void BuildTable();
  void BuildButtons();
  void BuildConfirmation();

  shell::Module1& m_;
  shell::PerCell<ui::Control*> cells_{};
  shell::PerCell<ui::Control*> circles_{};
};

}  // namespace rating
