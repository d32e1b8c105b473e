#pragma once
#include "shell/module1.h"
#include "ui/window.h"

namespace themes {

// The screen of one of themes 2 to 10, whose games are still being prepared: it says so and
// leads back to the menu.
class ThemeForm : public ui::Window {
 public:
  ThemeForm(ui::Desktop& desktop, shell::Module1& m, int theme);

  int theme() const { return theme_; }
  ui::Control* Command5 = nullptr;  // back to the menu

 private:
  shell::Module1& m_;
  int theme_;
};

}  // namespace themes
