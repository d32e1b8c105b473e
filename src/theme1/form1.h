#pragma once
#include "shell/module1.h"
#include "ui/window.h"

namespace theme1 {

// The game screen of theme 1 ("Orientace v rovině"), created anew at every opening.
class Form1 : public ui::Window {
 public:
  Form1(ui::Desktop& desktop, shell::Module1& m);

 private:
  shell::Module1& m_;
};

}  // namespace theme1
