#include "theme1/form1.h"

namespace theme1 {

Form1::Form1(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "form1"), m_(m) {
  backColor = 0x000000;
  onEscape = [this] { m_.QuitProgram(); };
}

Form1& OpenGameScreen(shell::Module1& m) {
  Form1& f = m.desktop().Create<Form1>(m);
  m.desktop().Show(f);
  return f;
}

}  // namespace theme1
