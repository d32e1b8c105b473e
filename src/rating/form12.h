#pragma once
#include "shell/module1.h"
#include "ui/window.h"

namespace rating {

// The rating board. Its 40 text boxes t11 .. t104 are the rating cells of the program.
class Form12 : public ui::Window {
 public:
  Form12(ui::Desktop& desktop, shell::Module1& m);

  // The cell of game g (1..4) of theme t (1..10).
  ui::Control& Cell(int theme, int game);
  static std::string CellName(int theme, int game) {
    return "t" + std::to_string(theme) + std::to_string(game);
  }

 private:
  shell::Module1& m_;
};

}  // namespace rating
