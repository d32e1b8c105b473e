#pragma once
#include <array>

#include "shell/module1.h"
#include "ui/window.h"

namespace rating { class Form12; }

namespace menu {

// The start-up window and main menu.
class FrmUvod : public ui::Window {
 public:
  FrmUvod(ui::Desktop& desktop, shell::Module1& m);

  // Start-up, before the window is first shown.
  void Load();

  rating::Form12* form12 = nullptr;
  int cs = 0;    // ticks of the two choice prompts
  int casy = 0;  // steps of the help tour
  std::array<ui::Control*, 5> hra{};  // preview boxes hra1 .. hra4
  ui::Control* pHelp = nullptr;
  ui::Control* Label1 = nullptr;
  ui::Control* Label2 = nullptr;

 private:
  shell::Module1& m_;
};

}  // namespace menu
