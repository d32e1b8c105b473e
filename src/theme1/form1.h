#pragma once
#include "shell/module1.h"
#include "ui/window.h"

namespace theme1 {

// The game screen of theme 1 ("Orientace v rovině"), created anew at every opening.
class Form1 : public ui::Window {
 public:
  Form1(ui::Desktop& desktop, shell::Module1& m);

 private:
  friend Form1& OpenGameScreen(shell::Module1& m);
  shell::Module1& m_;
};

// Creates a fresh game screen for the chosen game and shows it: Enter on the menu, New game and
// the end of the help tour all open it this way.
Form1& OpenGameScreen(shell::Module1& m);

}  // namespace theme1
